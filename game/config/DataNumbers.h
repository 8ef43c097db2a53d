#pragma once

// Whole numbers worked out from data (a factor times a base, a damage added to a health) are held
// to the int range instead of overflowing it.
namespace datanumbers {

// The value truncated towards zero, held at the int limits; 0 for nan.
int clampToInt(double value);
// a + b, held at the int limits.
int addClamped(int a, int b);

}  // namespace datanumbers
