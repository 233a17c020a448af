#include "framework/Common/Toolkit/Tags.h"

#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Core/Utf8.h"
#include "engine/Device/Device.h"
#include "engine/Text/Markup.h"
#include "framework/Common/StackList.h"
#include "framework/Common/Toolkit/Language.h"
#include "framework/Common/Toolkit/ValueText.h"

namespace Corvand::Common::Toolkit {

namespace {

namespace Utf8 = Engine::Utf8;

/// Ends a text that brings itself in again and again.
constexpr int MaxSteps = 9999;

/// A character of the output, which is either visible text or part of a tag of the text renderer's markup.
struct Piece {
    char32_t Code;
    bool IsMarkup;
};

/// An angle bracket that begins no tag is ordinary text, as the text renderer shows it.
std::vector<Piece> SplitMarkup(std::string_view text) {
    std::vector<Piece> pieces;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t tagEnd = offset + Engine::LeadingTagLength(text.substr(offset));
        const bool isMarkup = tagEnd > offset;
        do {
            pieces.push_back({Utf8::DecodeNext(text, offset), isMarkup});
        } while (offset < tagEnd);
    }
    return pieces;
}

std::string Join(const std::vector<Piece>& pieces) {
    std::string text;
    for (const Piece& piece : pieces) Utf8::Append(text, piece.Code);
    return text;
}

void TrimEnd(std::vector<Piece>& text) {
    while (!text.empty() && (text.back().IsMarkup || Utf8::IsWhiteSpace(text.back().Code))) text.pop_back();
}

void RemoveDoubleSpaces(std::vector<Piece>& text) {
    bool wasBlank = true;
    std::size_t length = 0;
    for (const Piece& piece : text) {
        if (!piece.IsMarkup) {
            const bool isBlank = Utf8::IsWhiteSpace(piece.Code);
            if (isBlank && wasBlank && piece.Code != '\n' && piece.Code != '\r') continue;
            wasBlank = isBlank;
        }
        text[length++] = piece;
    }
    text.resize(length);
}

std::string CapitalizeSentences(const std::vector<Piece>& text) {
    std::string result;
    bool isSentenceStart = true;
    int lettersInARow = 0;
    for (const auto& [c, isMarkup] : text) {
        std::string character;
        Utf8::Append(character, c);
        if (!isMarkup) {
            const bool isLetter = Utf8::IsLetter(c);
            if (isLetter && isSentenceStart) character = ToUpper(character);
            // A full stop after a single letter belongs to an abbreviation.
            if (c == '!' || c == '?' || (c == '.' && lettersInARow >= 2)) {
                isSentenceStart = true;
            } else if (c != '.' && !Utf8::IsWhiteSpace(c)) {
                isSentenceStart = false;
            }
            lettersInARow = isLetter ? lettersInARow + 1 : 0;
        }
        result += character;
    }
    return result;
}

bool RemovePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// One text that is being read.
struct ParseTagsLoop {
    std::string SourceText;
    std::size_t SourceIndex = 0;
};

class TagFormatter {
public:
    TagFormatter(const TextsByTag* texts, NumbersById& numbers, std::string_view langPrefix)
        : mTexts(texts), mNumbers(numbers), mLangPrefix(langPrefix) {}

    std::string Format(std::string_view sourceText) {
        BringIn(std::string(sourceText));
        for (int step = 0; step < MaxSteps && !mSources.empty(); ++step) ReadNextTag();
        if (!mSources.empty()) Engine::Log::Error("FormatWithTags: Loop safe EXIT!");
        ApplySwitches();
        return std::move(mOutput);
    }

private:
    void ReadNextTag() {
        ParseTagsLoop& source = mSources.back();
        const std::string_view rest = std::string_view(source.SourceText).substr(source.SourceIndex);
        const std::size_t open = rest.find(SplitCharBegin);
        const std::size_t close = rest.find(SplitCharEnd, open);
        mOutput += rest.substr(0, open);
        if (close == rest.npos || close == open + 1) {
            mSources.Pop();
            return;
        }
        source.SourceIndex += close + 1;
        // A copy, because bringing in another text moves the sources.
        HandleTag(std::string(rest.substr(open + 1, close - open - 1)));
    }

    void HandleTag(std::string_view tag) {
        if (HandleSwitch(tag) || HandleMarkup(tag)) return;
        if (RemovePrefix(tag, TagPrefix_Language)) return BringInLanguageText(tag);
        if (RemovePrefix(tag, TagPrefix_ReplaceNumber)) return StoreNumber(tag);
        if (tag.starts_with(TagPrefix_Number)) return HandleNumber(tag);
        if (const std::string* text = FindText(tag)) BringIn(*text);
    }

    bool HandleSwitch(std::string_view tag) {
        bool* flag = tag == Tag_CapitalFirst         ? &mIsCapitalFirst
                     : tag == Tag_UppercaseAll       ? &mIsUppercase
                     : tag == Tag_RemoveDoubleSpaces ? &mIsSingleSpaced
                     : tag == Tag_Trim               ? &mIsTrimmed
                                                     : nullptr;
        if (flag) *flag = true;
        return flag != nullptr;
    }

    bool HandleMarkup(std::string_view tag) {
        if (tag == Tag_CloseLast) {
            mOutput += mClosings.Pop();
        } else if (tag == Tag_NewLine) {
            mOutput += '\n';
        } else if (tag == Tag_Space) {
            mOutput += ' ';
        } else if (tag == Tag_FormatBold) {
            OpenMarkup("<b>", "</b>");
        } else if (tag == Tag_FormatUnderlined) {
            OpenMarkup("<u>", "</u>");
        } else if (tag.starts_with(TagPrefix_SizePlus) || tag.starts_with(TagPrefix_SizeMinus)) {
            OpenSize(tag);
        } else if (tag.starts_with(TagPrefix_Color)) {
            const std::string* text = FindText(tag);
            OpenMarkup(text ? *text : fmt::format("<color=#{}>", tag.substr(1)), "</color>");
        } else {
            return false;
        }
        return true;
    }

    void OpenSize(std::string_view tag) {
        if (const std::string* text = FindText(tag)) {
            OpenMarkup(*text, "</size>");
        } else if (int size = 0; TryParseString(tag.substr(1), size)) {
            OpenMarkup(fmt::format("<size={}{}>", tag.front(), size), "</size>");
        }
    }

    void OpenMarkup(std::string_view opening, std::string_view closing) {
        mOutput += opening;
        mClosings.Push(closing);
    }

    void BringInLanguageText(std::string_view keyAndNumber) {
        std::string key;
        float number = 0;
        if (SplitTextAndTildedNumber(keyAndNumber, key, number, -1)) SetNumber(DefaultNumberId, number);
        std::string text = GetLanguageValue(fmt::format("{}{}", mLangPrefix, Trim(key)), number);
        if (!text.empty()) BringIn(std::move(text));
    }

    void StoreNumber(std::string_view idAndNumber) {
        std::string id;
        float number = 0;
        if (SplitTextAndTildedNumber(idAndNumber, id, number, -1) && !id.empty()) SetNumber(id, number);
    }

    void HandleNumber(std::string_view tag) {
        // The longer prefixes come first, because each of them begins with the last.
        using Writer = void (TagFormatter::*)(float);
        static constexpr std::pair<std::string_view, Writer> Forms[] = {
            {TagPrefix_DigitsNumber, &TagFormatter::WriteDigits},
            {TagPrefix_FloatNumber, &TagFormatter::WriteFloat},
            {TagPrefix_IndexNumber, &TagFormatter::WriteOrdinal},
            {TagPrefix_Number, &TagFormatter::WriteInWords},
        };
        for (const auto& [prefix, write] : Forms) {
            if (!RemovePrefix(tag, prefix)) continue;
            if (const std::optional<float> value = FindNumber(tag.empty() ? DefaultNumberId : tag)) {
                (this->*write)(*value);
            }
            return;
        }
    }

    void WriteDigits(float value) { mOutput += std::to_string(Engine::TruncateToInt(value)); }

    void WriteFloat(float value) { mOutput += Engine::Device::Current().Culture().Format(value); }

    void WriteOrdinal(float value) {
        const int place = Engine::TruncateToInt(value);
        if (place >= 1) {
            mOutput += GetLanguageValue(fmt::format("{}.{}", TagNumberText_IndexedPrefix, place), true, false);
        } else if (!BringInCountedText(TagNumberText_IndexedPrefix, TagNumberId_Index, static_cast<float>(place))) {
            WriteDigits(value);
        }
    }

    void WriteInWords(float value) {
        if (BringInMultiple(value, 1e6f, TagNumberText_Million, TagNumberId_Million)) return;
        if (BringInMultiple(value, 1e3f, TagNumberText_Thousand, TagNumberId_Thousand)) return;
        switch (Engine::RoundToInt(value)) {
            case 1: return BringIn(GetLanguageValue(TagNumberText_One, true, false));
            case 2: return BringIn(GetLanguageValue(TagNumberText_Two, true, false));
            default: return WriteDigits(value);
        }
    }

    /// False unless the value, rounded to tenths of the unit, is a whole number of units.
    bool BringInMultiple(float value, float unit, std::string_view key, std::string_view id) {
        const float count = std::nearbyint(value / unit);
        return count > 0 && std::nearbyint(value / (unit / 10)) == 10 * count && BringInCountedText(key, id, count);
    }

    bool BringInCountedText(std::string_view key, std::string_view id, float count) {
        std::string text = GetLanguageValue(key, count);
        if (text.empty()) return false;
        SetNumber(id, count);
        BringIn(std::move(text));
        return true;
    }

    void BringIn(std::string text) { mSources.Push({std::move(text)}); }

    const std::string* FindText(std::string_view tag) const {
        if (!mTexts) return nullptr;
        const auto found = mTexts->find(tag);
        return found == mTexts->end() ? nullptr : &found->second;
    }

    std::optional<float> FindNumber(std::string_view id) const {
        float value = 0;
        if (TryParseString(id, value)) return value;
        if (const auto found = mNumbers.find(id); found != mNumbers.end()) return found->second;
        if (const std::string* text = FindText(id); text && TryParseString(*text, value)) return value;
        return std::nullopt;
    }

    void SetNumber(std::string_view id, float number) { mNumbers[std::string(id)] = number; }

    void ApplySwitches() {
        if (mIsTrimmed || mIsSingleSpaced || mIsCapitalFirst) {
            std::vector<Piece> text = SplitMarkup(mOutput);
            if (mIsTrimmed || mIsSingleSpaced) TrimEnd(text);
            if (mIsSingleSpaced) RemoveDoubleSpaces(text);
            mOutput = mIsCapitalFirst ? CapitalizeSentences(text) : Join(text);
        }
        if (mIsUppercase) mOutput = ToUpper(mOutput);
    }

    const TextsByTag* mTexts;
    NumbersById& mNumbers;
    std::string_view mLangPrefix;
    StackList<ParseTagsLoop> mSources;  ///< The one on top is being read.
    StackList<std::string_view> mClosings;
    std::string mOutput;
    bool mIsCapitalFirst = false;
    bool mIsUppercase = false;
    bool mIsSingleSpaced = false;
    bool mIsTrimmed = false;
};

}  // namespace

std::string FormatWithTags(std::string_view sourceText, const TextsByTag* textsByTag, NumbersById* numbersById,
                           std::string_view langPrefix) {
    NumbersById ownNumbers;
    return TagFormatter(textsByTag, numbersById ? *numbersById : ownNumbers, langPrefix).Format(sourceText);
}

bool IsFormattingWithTags(std::string_view sourceText) {
    return sourceText.find(SplitCharBegin) != std::string_view::npos;
}

}  // namespace Corvand::Common::Toolkit
