#pragma once

#include <string>

// A goods item's price as the screens write it: the currency sign and the table's price as a
// whole number; empty (and logged) for an id the goods table lacks.
std::string goodsPriceText(int goodsId);
