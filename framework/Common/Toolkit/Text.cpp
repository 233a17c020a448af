#include "framework/Common/Toolkit/Text.h"

#include <algorithm>
#include <cstdint>

#include "engine/Core/Utf8.h"
#include "engine/Device/Device.h"
#include "framework/Common/Toolkit/ValueText.h"

namespace Corvand::Common::Toolkit {

namespace Utf8 = Engine::Utf8;

namespace {

// The four letters that the alphabet lacks are the three markers and 'j', which is escaped like a symbol.
constexpr std::u32string_view Alphabet = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghiklmnoprstuvwy0123456789";
static_assert(Alphabet.size() == 58);
constexpr char BlankMarker = 'z';
constexpr char CodeBeginMarker = 'q';
constexpr char CodeEndMarker = 'x';
constexpr std::size_t EncryptionShift = 17;

/// Its own inverse. Codes above 255 stay as they are: their complement would need a minus sign.
std::uint32_t ComplementCode(std::uint32_t code, bool isEncrypting) {
    return isEncrypting && code <= 255 ? 255 - code : code;
}

char ShiftedSymbol(std::size_t index, std::size_t shift) {
    return static_cast<char>(Alphabet[(index + shift) % Alphabet.size()]);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (Utf8::IsWhiteSpace(Utf8::DecodeNext(text, offset))) continue;
        begin = std::min(begin, start);
        end = offset;
    }
    return text.substr(begin, end - begin);
}

std::string ToLower(std::string_view text) {
    return Engine::Device::Current().Culture().ToLower(text);
}

std::string ToUpper(std::string_view text) {
    return Engine::Device::Current().Culture().ToUpper(text);
}

std::vector<std::string> SplitBySeperator(std::string_view source, std::string_view splitChars, bool isLowerCase,
                                          bool isKeepingEmpty, std::vector<std::string> tokens) {
    if (source.empty() || splitChars.empty()) return tokens;
    for (std::size_t start = 0; start <= source.size();) {
        const std::size_t end = std::min(source.find_first_of(splitChars, start), source.size());
        const std::string_view piece = Trim(source.substr(start, end - start));
        if (isKeepingEmpty || !piece.empty()) tokens.push_back(isLowerCase ? ToLower(piece) : std::string(piece));
        start = end + 1;
    }
    return tokens;
}

std::string_view KeptSplit::Iterator::operator*() const {
    return mRest.substr(0, std::max<std::size_t>(mRest.find_first_of(mSplitChars), 1));
}

KeptSplit::Iterator& KeptSplit::Iterator::operator++() {
    mRest.remove_prefix((**this).size());
    return *this;
}

KeptSplit SplitAndKeep(std::string_view s, std::string_view splitChars) {
    return {s, splitChars};
}

std::string GetStringByLettersAndNumbers(std::string_view text, bool isSkippingSymbols, bool isEncrypting) {
    std::string escaped;
    for (const char32_t c : Utf8::ToCodePoints(text)) {
        if (const std::size_t index = Alphabet.find(c); index != Alphabet.npos) {
            escaped += ShiftedSymbol(index, isEncrypting ? EncryptionShift : 0);
        } else if (c == ' ' || c == '_' || (isSkippingSymbols && !Utf8::IsLetter(c) && !Utf8::IsDigit(c))) {
            escaped += BlankMarker;
        } else {
            escaped += CodeBeginMarker + std::to_string(ComplementCode(c, isEncrypting)) + CodeEndMarker;
        }
    }
    return escaped;
}

std::string DecodeStringByLettersAndNumbers(std::string_view text, bool, bool isEncrypting) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == BlankMarker) {
            decoded += ' ';
        } else if (text[i] == CodeBeginMarker) {
            const std::size_t end = std::min(text.find(CodeEndMarker, i), text.size());
            std::uint32_t code = 0;
            if (end < text.size() && TryParseString(text.substr(i + 1, end - i - 1), code)) {
                Utf8::Append(decoded, ComplementCode(code, isEncrypting));
            }
            i = end;
        } else if (const std::size_t index = Alphabet.find(static_cast<char32_t>(text[i])); index != Alphabet.npos) {
            decoded += ShiftedSymbol(index, isEncrypting ? Alphabet.size() - EncryptionShift : 0);
        }
    }
    return decoded;
}

char32_t GetLetterWithoutDiacritics(char32_t c) {
    const std::u32string parts = Utf8::Decompose(c);
    return parts.size() >= 2 ? parts.front() : c;
}

std::string ReverseString(std::string_view s) {
    std::u32string codePoints = Utf8::ToCodePoints(s);
    std::ranges::reverse(codePoints);
    return Utf8::FromCodePoints(codePoints);
}

}  // namespace Corvand::Common::Toolkit
