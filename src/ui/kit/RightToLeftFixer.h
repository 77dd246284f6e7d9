#pragma once
// Prepares right-to-left text (Arabic, Persian, Hebrew) for drawing: Arabic
// letters take their joining forms, brackets of right-to-left runs are
// mirrored and each line is put in visual order (`Fix`). Reversing each line
// of that (`Reverse`) gives the form a label flagged right-to-left draws from
// its right end.

#include <string>

namespace zelto::inline ui {

class RightToLeftFixer {
public:
    // True when the text holds at least one strongly right-to-left letter.
    static bool IsRightToLeft(const std::string& text);

    // The visual form of a UTF-8 text, each line left to right (lines kept
    // apart at '\n'):
    // - fixTags keeps rich-text tags ("<b>", "<color=#fff>") readable: a tag
    //   is moved as one unit and never turned around;
    // - preserveNumbers keeps runs of digits in reading order; off, digits are
    //   ordered like the letters around them;
    // - farsi writes the digits 0 to 9 as Persian digits.
    static std::string Fix(const std::string& text, bool fixTags, bool preserveNumbers, bool farsi);
    // Each line's characters in reverse order, the lines in their order; with
    // keepTags each rich-text tag stays as it reads and a pair of tags still
    // opens before it closes.
    static std::u32string Reverse(const std::u32string& text, bool keepTags);
};

}  // namespace zelto::inline ui
