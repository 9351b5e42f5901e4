// Number formats and tick places of the axes of the plane graph.
#pragma once

#include <functional>

namespace catalog {

// Ticks per axis: the two ends and three between, a quarter span apart.
constexpr int kAxisTickCount = 5;

// Decimals of the axis numbers of the range [lo, hi]: 3 when both ends lie
// below 0.1 in size, 2 below 1, 1 below 10, else 0; more where a quarter of
// the range is shorter than a unit of the last decimal (at most
// kMaxTickDecimals).
int AxisDecimals(double lo, double hi);

// Integer digits counted for the width of the numbers, used only when the
// numbers have no decimals: `base`, one more when an end exceeds 10 in
// size, two more beyond 100, three beyond 1000. The x axis starts at 1, the
// y axis at 0.
int AxisDigits(double lo, double hi, int base);

// Tick i (0 .. kAxisTickCount - 1) of the range: lo + i·(hi − lo)/4.
double AxisTick(double lo, double hi, int i);

// Most decimals a tick number is written with.
constexpr int kMaxTickDecimals = 6;

// The fewest decimals from `least` on (at most kMaxTickDecimals) that write
// v exactly: 0.15 takes 2, 0.5 with least 1 takes 1; -1 when none does.
int ExactDecimals(double v, int least);

// Whether the numbers of an axis fit where they are written with that many
// decimals.
using TickDecimalsFit = std::function<bool(int decimals)>;

// The decimals every number of the axis [lo, hi] is written with, each its
// tick's value rounded at them: the fewest from `least` on that write every
// tick exactly, at most `most`; fewer, down to `least`, where `fits` refuses
// them; `least` when no count up to `most` writes them all (thirds).
int SharedTickDecimals(double lo, double hi, int least, int most, const TickDecimalsFit& fits);

} // namespace catalog
