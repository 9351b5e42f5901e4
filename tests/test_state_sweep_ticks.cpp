// The sweep's check of tick values: the text each axis writes beside a tick
// is the tick's value rounded at the decimals the text shows (never cut),
// and one axis's values show the same decimals.
#include "state_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sweep {

namespace {

// The index of the axis the last report belongs to; -1 before any. A mark
// that starts axis k holds -1 - k.
int LastAxis(const std::vector<PassLog::Tick>& ticks) {
    if (ticks.empty()) return -1;
    const int a = ticks.back().axis;
    return a < 0 ? -1 - a : a;
}

} // namespace

void PassLog::OnTickAxis() {
    ticks.push_back({NAN, std::string(), CRect(), -2 - LastAxis(ticks)});
}

void PassLog::OnTickValue(double value, const std::string& text, const CRect& where) {
    ticks.push_back({value, text, where, std::max(0, LastAxis(ticks))});
}

void CheckTickValues(const PassLog& log, const std::string& page, const std::string& size,
                     const std::string& state, std::vector<Fault>* faults) {
    const auto add = [&](const char* kind, const std::string& detail) {
        faults->push_back({page, size, state, kind, detail});
    };
    // A value left out inside an axis: a gap of two or more of its
    // smallest steps between values written in turn (the last step, which
    // may end short at the maximum, is no measure). A 0 left out is the
    // origin's, which "O" names.
    const auto leftOut = [&](const std::vector<const PassLog::Tick*>& run) {
        double step = INFINITY;
        for (size_t i = 1; i + 1 < run.size(); ++i)
            step = std::min(step, std::fabs(run[i]->value - run[i - 1]->value));
        if (!(step > 0) || !std::isfinite(step)) return;
        for (size_t i = 1; i < run.size(); ++i) {
            const double a = run[i - 1]->value, b = run[i]->value;
            const double gaps = std::fabs(b - a) / step;
            const double fromZero = a / step;
            const bool origin = std::min(a, b) < 0 && std::max(a, b) > 0 &&
                                std::fabs(fromZero - std::round(fromZero)) < 1e-6;
            if (gaps > 1.5 && std::fabs(gaps - std::round(gaps)) < 1e-6 * gaps && !origin)
                add("tick-value-left-out",
                    run[i - 1]->text + " .. " + run[i]->text + " " + Where(run[i]->where));
        }
    };
    std::vector<const PassLog::Tick*> run;
    int axis = -1, axisDecimals = -1;
    for (const PassLog::Tick& t : log.ticks) {
        if (t.axis < 0) continue;
        if (t.axis != axis) leftOut(run), run.clear();
        run.push_back(&t);
        const size_t point = t.text.find('.');
        const int decimals = point == std::string::npos ? 0 : int(t.text.size() - point - 1);
        char* end = nullptr;
        const double shown = std::strtod(t.text.c_str(), &end);
        const std::string detail =
            t.text + " for " + std::to_string(t.value) + " " + Where(t.where);
        // Half a unit of the last decimal shown, with the slack of a value
        // a hair off its digits.
        const double half = 0.5 * std::pow(10.0, -decimals);
        if (end == t.text.c_str() || *end != '\0' || !std::isfinite(t.value) ||
            !(std::fabs(shown - t.value) <= half * (1 + 1e-6) + 1e-9 * std::fabs(t.value)))
            add("tick-value-cut", detail);
        if (t.axis != axis) {
            axis = t.axis;
            axisDecimals = decimals;
        } else if (decimals != axisDecimals) {
            add("tick-decimals-differ", detail);
            axisDecimals = decimals; // once per change along the axis
        }
    }
    leftOut(run);
}

} // namespace sweep

// The check itself, on a log of three axes: a cut value, an axis of mixed
// decimals and a value left out are found, rounded values of shared
// decimals pass.
TEST(StateSweepTicks, ACutValueAndMixedDecimalsAreFound) {
    sweep::PassLog log;
    log.OnTickAxis();
    for (const auto& [value, text] :
         {std::pair<double, const char*>{-1.488, "-1.5"}, {-0.516, "-0.5"}, {2.25, "2.2"}})
        log.OnTickValue(value, text, CRect());
    log.OnTickAxis();
    log.OnTickValue(-1.488, "-1.4", CRect());
    log.OnTickValue(-0.516, "-0.516", CRect());
    // Quarters of [-1.83, 3]: the second, -0.6225, left out.
    log.OnTickAxis();
    for (const auto& [value, text] : {std::pair<double, const char*>{-1.83, "-1.83"},
                                      {0.585, "0.58"},
                                      {1.7925, "1.79"},
                                      {3.0, "3.00"}})
        log.OnTickValue(value, text, CRect());
    std::vector<sweep::Fault> faults;
    sweep::CheckTickValues(log, "p", "1024x768", "open", &faults);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].kind, "tick-value-cut");
    EXPECT_EQ(faults[0].detail.substr(0, 4), "-1.4");
    EXPECT_EQ(faults[1].kind, "tick-decimals-differ");
    EXPECT_EQ(faults[2].kind, "tick-value-left-out");
}
