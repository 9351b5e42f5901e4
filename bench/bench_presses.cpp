// What a lecturer waits for: the pass that answers a press, and the first
// screen of a page opened from its menu. Every button of every sample page
// that a menu opens is pressed in a fresh view opened from that menu: press
// 1 and 10 timed, and press 30 of a range arrow. "Presses/…" runs one page's
// walk once and reports its slowest press; `--press_report` lists the
// slowest presses and first screens against page 233's repaint.
#include "bench_support.h"

#include "platform/file.h"
#include "platform/system.h"
#include "platform/text_codec.h"
#include "view/menu_tables.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280, kHeight = 960;
constexpr int kStepPresses = 10, kArrowPresses = 30;
// The step count a page's view is given once open (0: its own), for a
// colour plane at its bound.
int g_demoSteps = 0;

double CpuMs() {
    return double(ThreadCpuTime().count()) * 1e-6;
}

// The menu rows that open a sample page, one for each thing a row sets.
std::vector<const TopicRow*> PageRows() {
    std::vector<const TopicRow*> rows;
    std::set<std::string> seen;
    if (::chdir(PEMRO_RUN_DIR) != 0) return rows;
    auto probe = std::make_unique<CPemroView>();
    for (size_t i = 0; i < kTopicRowCount; ++i) {
        const TopicRow& row = kTopicRows[i];
        if (!row.code || !row.id) continue;
        const std::string key =
            std::to_string(row.family) + ":" + row.code + ":" + std::to_string(int(row.extra));
        if (seen.count(key)) continue;
        probe->ResetTopic(row.family);
        probe->m_strTopicCode = row.code;
        probe->BuildDataFileName();
        if (!ProgramFileExists(probe->m_strDataFile)) continue;
        seen.insert(key);
        rows.push_back(&row);
    }
    return rows;
}

std::string PageName(const TopicRow& row) {
    return (row.family == 0 ? "gs" : "") + std::string(row.code) + "_m" + std::to_string(row.id);
}

// Runs the continuations a window's event loop runs after a call; gives
// their processor time.
double Finish(CPemroView& v, int* calls) {
    const double t = CpuMs();
    *calls = 0;
    for (; *calls < 1000 && v.HasContinuation(); ++*calls) v.RenderPending();
    return CpuMs() - t;
}

// A view at the page's menu row; `ms` takes the opening's processor time.
std::unique_ptr<CPemroView> OpenFromMenu(const TopicRow& row, int w, int h, double* ms = nullptr,
                                         int* passes = nullptr) {
    if (::chdir(PEMRO_RUN_DIR) != 0) return nullptr;
    auto view = std::make_unique<CPemroView>();
    view->ResizeClient(w, h);
    view->RenderPending(); // the running view shows its welcome page
    const double t = CpuMs();
    view->OnCommand(row.id);
    const int n = view->RenderPending();
    if (ms) *ms = CpuMs() - t;
    if (passes) *passes = n;
    int calls = 0;
    Finish(*view, &calls);
    if (g_demoSteps > 0) {
        view->m_nDemoStep = g_demoSteps;
        view->Invalidate();
        view->RenderPending();
        Finish(*view, &calls);
    }
    return view;
}

// A page opened in a new window: the view built, sized and sent the menu
// command, its first screen drawn, all timed from the view's construction.
void OpenInNewWindow(const TopicRow& row, int w, int h, double* ms, int* passes) {
    if (::chdir(PEMRO_RUN_DIR) != 0) return;
    const double t = CpuMs();
    auto view = std::make_unique<CPemroView>();
    view->ResizeClient(w, h);
    view->OnCommand(row.id);
    *passes = view->RenderPending();
    *ms = CpuMs() - t;
    int calls = 0;
    Finish(*view, &calls);
}

struct Button {
    std::string label; // GBK
    int nth;           // the nth so labelled
    CRect box;
};

struct Controls : CPemroView::ControlSink {
    std::vector<Button> buttons;
    CRect client;
    void OnControl(const CRect& b, int, CPoint, const CString& l, const LOGFONT&) override {
        int nth = 0;
        for (const Button& o : buttons) nth += o.label == l;
        if (!l.empty() && l.back() != ':' && client.Intersect(b) == b)
            buttons.push_back({l, nth, b});
    }
};

std::vector<Button> ButtonsOf(CPemroView& v, int w, int h) {
    Controls c;
    c.client = CRect(0, 0, w, h);
    v.m_pControlSink = &c;
    v.Invalidate();
    v.RenderPending();
    v.m_pControlSink = nullptr;
    return c.buttons;
}

bool IsRangeArrow(const std::string& label) {
    static const std::set<std::string> arrows = {Gbk(u8"↗"), Gbk(u8"↙"), Gbk(u8"←"),
                                                 Gbk(u8"→"), Gbk(u8"↓"), Gbk(u8"↑")};
    return arrows.count(label) > 0;
}

// One timed press.
struct PressTime {
    std::string page, label; // label in UTF-8
    int nth = 0, press = 0, width = 0, height = 0, passes = 0;
    double ms = 0;
    // The continuation calls that finish what the press's pass left to them
    // (a colour plane's detail), and their processor time.
    int calls = 0;
    double finishMs = 0;
};

// Presses `b` in a fresh view from the menu; times presses 1, 10 and 30.
void TimeButton(const TopicRow& row, const Button& b, int w, int h, std::vector<PressTime>* out) {
    auto v = OpenFromMenu(row, w, h);
    if (!v) return;
    const CPoint at((b.box.left + b.box.right) / 2, (b.box.top + b.box.bottom) / 2);
    const int presses = IsRangeArrow(b.label) ? kArrowPresses : kStepPresses;
    for (int i = 1; i <= presses; ++i) {
        const double t = CpuMs();
        v->m_ptClick = CPoint(at.x - v->m_nClipLeft, at.y - v->m_nClipTop);
        ++v->m_nClickSerial;
        v->Invalidate(TRUE);
        const int passes = v->RenderPending();
        const double ms = CpuMs() - t;
        int calls = 0;
        const double finish = Finish(*v, &calls);
        if (i == 1 || i == kStepPresses || i == kArrowPresses)
            out->push_back(
                {PageName(row), GbkToUtf8(b.label), b.nth, i, w, h, passes, ms, calls, finish});
    }
}

const char kNewWindow[] = "(new window)";

void WalkPage(const TopicRow& row, int w, int h, std::vector<PressTime>* out) {
    PressTime first{PageName(row), "(first screen)", 0, 0, w, h};
    auto v = OpenFromMenu(row, w, h, &first.ms, &first.passes);
    if (!v) return;
    out->push_back(first);
    PressTime fresh{PageName(row), kNewWindow, 0, 0, w, h};
    OpenInNewWindow(row, w, h, &fresh.ms, &fresh.passes);
    out->push_back(fresh);
    for (const Button& b : ButtonsOf(*v, w, h)) TimeButton(row, b, w, h, out);
}

void Presses(benchmark::State& state, const TopicRow* row) {
    std::vector<PressTime> times;
    for (auto _ : state) {
        times.clear();
        WalkPage(*row, kWidth, kHeight, &times);
        double slowest = 0;
        for (const PressTime& t : times)
            if (t.press > 0) slowest = std::max(slowest, t.ms);
        state.SetIterationTime(slowest * 1e-3);
    }
    state.counters["presses"] = double(times.size() - std::min<size_t>(1, times.size()));
    if (!times.empty()) state.counters["first_ms"] = times.front().ms;
}

void FirstScreen(benchmark::State& state, const TopicRow* row) {
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<CPemroView>();
        view->ResizeClient(kWidth, kHeight);
        view->RenderPending();
        state.ResumeTiming();
        view->OnCommand(row->id);
        view->RenderPending();
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
}

// The median processor time of page 233's full repaint.
double RepaintOf233() {
    auto view = OpenSamplePage("233", -1, kWidth, kHeight);
    if (!view) return 0;
    std::vector<double> ms;
    for (int i = 0; i < 41; ++i) {
        const double t = CpuMs();
        view->Invalidate();
        view->RenderPending();
        ms.push_back(CpuMs() - t);
    }
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    return ms[ms.size() / 2];
}

void PrintRows(const std::vector<PressTime>& rows, double base) {
    std::printf("%4s %-16s %-24s %5s %10s %9s %7s %6s %16s\n", "#", "page", "button", "press",
                "size", "ms", "ratio", "passes", "then calls ms");
    int rank = 0;
    for (const PressTime& t : rows) {
        const std::string label = t.label + (t.nth ? "#" + std::to_string(t.nth + 1) : "");
        std::printf("%4d %-16s %-24s %5d %4dx%-5d %9.2f %7.1f %6d %6d %9.2f\n", ++rank,
                    t.page.c_str(), label.c_str(), t.press, t.width, t.height, t.ms,
                    base > 0 ? t.ms / base : 0, t.passes, t.calls, t.finishMs);
    }
}

// The presses and first screens of `rows` timed three times at w×h (the
// first time being `rows` itself at the same size), each at its median.
std::vector<PressTime> MedianOfThree(const std::vector<PressTime>& rows, int w, int h) {
    const std::vector<const TopicRow*> pages = PageRows();
    std::vector<std::vector<PressTime>> samples(rows.size());
    std::set<std::string> done;
    for (size_t i = 0; i < rows.size(); ++i) {
        const PressTime& t = rows[i];
        if (t.width == w && t.height == h) samples[i].push_back(t);
        const std::string key = t.page + "|" + t.label + "|" + std::to_string(t.nth);
        if (!done.insert(key).second) continue;
        for (const TopicRow* row : pages) {
            if (PageName(*row) != t.page) continue;
            for (int run = 0; run < 3; ++run) {
                std::vector<PressTime> again;
                if (t.press == 0) {
                    PressTime first{t.page, t.label, 0, 0, w, h};
                    if (t.label == kNewWindow)
                        OpenInNewWindow(*row, w, h, &first.ms, &first.passes);
                    else
                        OpenFromMenu(*row, w, h, &first.ms, &first.passes);
                    again.push_back(first);
                } else {
                    auto v = OpenFromMenu(*row, w, h);
                    for (const Button& b : ButtonsOf(*v, w, h))
                        if (GbkToUtf8(b.label) == t.label && b.nth == t.nth)
                            TimeButton(*row, b, w, h, &again);
                }
                for (const PressTime& a : again)
                    for (size_t j = 0; j < rows.size(); ++j)
                        if (rows[j].page == a.page && rows[j].label == a.label &&
                            rows[j].nth == a.nth && rows[j].press == a.press &&
                            samples[j].size() < 3)
                            samples[j].push_back(a);
            }
        }
    }
    std::vector<PressTime> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (samples[i].empty()) continue;
        PressTime t = rows[i];
        std::sort(samples[i].begin(), samples[i].end(),
                  [](const PressTime& a, const PressTime& b) { return a.ms < b.ms; });
        const PressTime& median = samples[i][samples[i].size() / 2];
        t.ms = median.ms, t.calls = median.calls, t.finishMs = median.finishMs;
        t.width = w, t.height = h;
        out.push_back(t);
    }
    return out;
}

} // namespace

void RegisterPressBenchmarks() {
    for (const TopicRow* row : PageRows()) {
        benchmark::RegisterBenchmark(("Presses/" + PageName(*row)).c_str(), Presses, row)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(("FirstScreen/" + PageName(*row)).c_str(), FirstScreen, row)
            ->Unit(benchmark::kMillisecond);
    }
}

int RunPressReport(int slowest, const std::string& pages, int demoSteps) {
    g_demoSteps = demoSteps;
    std::set<std::string> only;
    std::stringstream list(pages);
    for (std::string code; std::getline(list, code, ',');)
        if (!code.empty()) only.insert(code);
    const double base = RepaintOf233();
    std::vector<PressTime> times;
    std::vector<std::pair<const TopicRow*, Button>> pressed;
    int rows = 0;
    for (const TopicRow* row : PageRows()) {
        if (!only.empty() && !only.count(row->code)) continue;
        ++rows;
        WalkPage(*row, kWidth, kHeight, &times);
        std::fprintf(stderr, "\r%d pages, %zu timings", rows, times.size());
    }
    std::fprintf(stderr, "\n");
    const auto slower = [](const PressTime& a, const PressTime& b) { return a.ms > b.ms; };
    // New windows have their own target and list.
    std::vector<PressTime> windows;
    for (const PressTime& t : times)
        if (t.label == kNewWindow) windows.push_back(t);
    times.erase(std::remove_if(times.begin(), times.end(),
                               [](const PressTime& t) { return t.label == kNewWindow; }),
                times.end());
    std::sort(times.begin(), times.end(), slower);
    // The slowest first screens, also listed on their own.
    std::vector<PressTime> openings;
    for (const PressTime& t : times)
        if (t.press == 0 && openings.size() < size_t(slowest)) openings.push_back(t);
    openings = MedianOfThree(openings, kWidth, kHeight);
    std::sort(openings.begin(), openings.end(), slower);
    size_t presses = 0, over = 0;
    for (const PressTime& t : times)
        presses += t.press > 0, over += t.press > 0 && t.ms > 8.6 * base;
    std::printf(
        "page 233 repaint %.3f ms (median of 41); %d menu rows, %zu presses timed, %zu over "
        "8.6x in one run\n\n",
        base, rows, presses, over);
    // One run of a loaded machine is noisy: the slowest are timed twice more
    // and each shown at its median.
    if (times.size() > size_t(3 * slowest)) times.resize(3 * slowest);
    times = MedianOfThree(times, kWidth, kHeight);
    std::sort(times.begin(), times.end(), slower);
    if (times.size() > size_t(slowest)) times.resize(slowest);
    PrintRows(times, base);
    // The slowest again at the widest window.
    std::vector<PressTime> wide = MedianOfThree(times, 2560, 1440);
    std::sort(wide.begin(), wide.end(),
              [](const PressTime& a, const PressTime& b) { return a.ms > b.ms; });
    if (wide.size() > size_t(slowest)) wide.resize(slowest);
    std::printf("\nthe same buttons at 2560x1440 (ratio target 13.5x)\n");
    PrintRows(wide, base);
    std::sort(windows.begin(), windows.end(), slower);
    if (windows.size() > size_t(slowest)) windows.resize(slowest);
    windows = MedianOfThree(windows, kWidth, kHeight);
    std::sort(windows.begin(), windows.end(), slower);
    std::printf("\npages opened in a new window (ratio target 16x)\n");
    PrintRows(windows, base);
    std::printf("\nfirst screens from the menu (ratio target 4.3x)\n");
    PrintRows(openings, base);
    return 0;
}
