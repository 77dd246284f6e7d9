#pragma once
// Prepares right-to-left text (Arabic, Persian, Hebrew) for labels that draw
// their string left to right: Arabic letters take their joining forms,
// brackets of right-to-left runs are mirrored and each line is put in visual
// order. `Fix` answers that visual form reversed, character by character, so
// that reversing it again gives the string to draw.

#include <string>

namespace zelto::ui {

class RightToLeftFixer {
public:
    // True when the text holds at least one strongly right-to-left letter.
    static bool IsRightToLeft(const std::string& text);

    // The fixed form of a UTF-8 text (lines kept apart at '\n'):
    // - fixTags keeps rich-text tags ("<b>", "<color=#fff>") readable: a tag
    //   is moved as one unit and never turned around;
    // - preserveNumbers keeps runs of digits in reading order; off, digits are
    //   ordered like the letters around them;
    // - farsi writes the digits 0 to 9 as Persian digits.
    static std::string Fix(const std::string& text, bool fixTags, bool preserveNumbers, bool farsi);
    // The characters in reverse order; with keepTags each rich-text tag
    // stays as it reads.
    static std::u32string Reverse(const std::u32string& text, bool keepTags);
};

}  // namespace zelto::ui
