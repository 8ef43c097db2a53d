#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

// Splits at every separator, keeping fields exactly as they stand: no quoting, no trimming. An
// empty text is one empty field; a trailing separator gives a last, empty field.
void SplitString(const std::string& text, const std::string& separator, std::vector<std::string>& out);
// Clears out, then splits.
void StringToStringVec(const std::string& text, const std::string& separator, std::vector<std::string>& out);

// C atoi: leading blanks skipped, digits up to the first other character, 0 without digits; a
// number beyond the int range is held at its limit.
int StringToInt(const std::string& text);
// C strtod narrowed to float; 0 when the text is no number.
float StringToFloat(const std::string& text);
// A number that may carry a fraction, kept as an integer ("2.9" -> 2); out-of-range values are
// held at the int limits, and no number at all gives 0.
int StringToTruncatedInt(const std::string& text);

// The same conversions for fields of data files, false when the number written does not fit its
// field: an integer beyond the int range (held at its limit), or a float that is nan, infinite or
// beyond the float range (read as 0, so that nothing worked out from it overflows either).
bool StringToIntInRange(const std::string& text, int& out);
bool StringToTruncatedIntInRange(const std::string& text, int& out);
bool StringToFiniteFloat(const std::string& text, float& out);
// Strict forms, for telling garbage from numbers: an optional minus and digits that fit an int;
// a whole text that strtod reads as a finite number.
bool IsIntText(const std::string& text);
bool IsNumberText(const std::string& text);
void StringToIntVec(const std::string& text, const std::string& separator, std::vector<int>& out);
void StringToFloatVec(const std::string& text, const std::string& separator, std::vector<float>& out);
// "x|y"; (0, 0) for an empty text.
void StringToCCPoint(const std::string& text, engine::Vec2& point);
