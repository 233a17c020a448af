#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Separators are ASCII characters.
namespace Corvand::Common::Toolkit {

/// Without the white space at its ends.
std::string_view Trim(std::string_view text);
/// In the device's culture.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// `tokens` followed by the trimmed pieces of `source`.
std::vector<std::string> SplitBySeperator(std::string_view source, std::string_view splitChars, bool isLowerCase,
                                          bool isKeepingEmpty, std::vector<std::string> tokens = {});

/// What SplitAndKeep returns: a range that cuts its text while it is walked.
class KeptSplit {
public:
    class Iterator {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(std::string_view text, std::string_view splitChars) : mRest(text), mSplitChars(splitChars) {}

        std::string_view operator*() const;
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return mRest.empty(); }

    private:
        std::string_view mRest;
        std::string_view mSplitChars;
    };

    KeptSplit(std::string_view text, std::string_view splitChars) : mText(text), mSplitChars(splitChars) {}

    Iterator begin() const { return {mText, mSplitChars}; }
    std::default_sentinel_t end() const { return {}; }

private:
    std::string mText;
    std::string mSplitChars;
};

/// The pieces between separators and the separators themselves, in order, without empty pieces.
KeptSplit SplitAndKeep(std::string_view s, std::string_view splitChars);

/// Escapes any text into ASCII letters and digits. An underscore comes back as a blank, and so does every other symbol
/// with `isSkippingSymbols`. `isEncrypting` only hides the text from a glance: it protects nothing.
std::string GetStringByLettersAndNumbers(std::string_view text, bool isSkippingSymbols, bool isEncrypting);
std::string DecodeStringByLettersAndNumbers(std::string_view text, bool isSkippingSymbols, bool isEncrypting);

char32_t GetLetterWithoutDiacritics(char32_t c);
/// Reverses the order of the code points.
std::string ReverseString(std::string_view s);

}  // namespace Corvand::Common::Toolkit
