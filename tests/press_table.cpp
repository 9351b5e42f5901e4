// The press tables' runner, compiled once for every table file.
#include "press_table.h"

namespace press_table {

// Before its first use below.
template <class Is> bool PressTable::AnyNear(CPoint p, int r, Is is) const {
    // Scans the square of side 2r+1 around p and returns on the first pixel that `is` accepts, so
    // r = 2 tests at most 25 pixels and r = 0 only p itself.
    for (int dx = -r; dx <= r; ++dx)
        for (int dy = -r; dy <= r; ++dy)
            if (is(test_support::ColourAt(view->BackingImage(), p.x + dx, p.y + dy))) return true;
    return false;
}

// Each row opens its page only when it differs from the previous row's page, so consecutive rows
// of one page build on the presses before them. The row's presses run in order, then one repaint,
// then each label is checked against the expected piece at the same position.
void PressTable::Run(const std::vector<Row>& rows) {
    std::string open;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.page) + ": " + r.presses + " -> " + r.label + " (" + r.source +
                     ")");
        // Both the open and the remembered page sit under the one condition through the comma
        // operator.
        if (open != r.page) OpenPage(r.page), open = r.page;
        // The page without its "/height" suffix, e.g. "gs12/600" gives "gs12"; only LogPress reads
        // it.
        pressing = std::string(r.page).substr(0, std::string(r.page).find('/'));
        for (const std::string& p : Split(r.presses, '|')) Press(p);
        Repaint();
        const auto labels = Pieces(r.label), expects = Pieces(r.expected);
        // Labels and expectations are paired by position, so their ";;" counts must agree; a
        // failed ASSERT returns from Run and skips the remaining rows.
        ASSERT_EQ(labels.size(), expects.size()) << r.label;
        for (size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(labels[i]);
            Check(labels[i], expects[i]);
        }
    }
}

// Splits on ";;" and keeps empty pieces: "a;;;;b" gives "a", "", "b", and an empty string gives
// one empty piece. With no further separator, substr(from, npos - from) takes the rest.
std::vector<std::string> PressTable::Pieces(const std::string& s) {
    std::vector<std::string> out;
    for (size_t from = 0;;) {
        const size_t at = s.find(";;", from);
        out.push_back(s.substr(from, at - from));
        if (at == s.npos) return out;
        from = at + 2;
    }
}

// The script is written under the first row's page, so rows must not be empty. Errors creating
// "data" are dropped into ec. The scripted flag only marks LogPress lines as "script" and is
// cleared again after Run returns.
void PressTable::RunScript(const std::string& script, const std::vector<Row>& rows) {
    test_support::ScratchDir scratch("press");
    std::error_code ec;
    test_support::fs::create_directories("data", ec);
    test_support::WriteScript(rows.front().page, script);
    scripted = true;
    Run(rows);
    scripted = false;
}

// A page reads "code[/height]". A "gs" prefix selects family 0 and is stripped, e.g. "gs232/900"
// opens code "232" at height 900 in family 0. Any other page gets family -1 and goes to Open.
// Without a slash the height is kPageHeight.
void PressTable::OpenPage(const std::string& page) {
    const size_t slash = page.find('/');
    std::string code = page.substr(0, slash);
    family = code.rfind("gs", 0) == 0 ? 0 : -1;
    if (family == 0) code.erase(0, 2);
    OpenIn(code,
           slash == page.npos ? test_support::kPageHeight : std::atoi(page.c_str() + slash + 1));
}

// For family 0 a fresh view replaces the old one. The topic is reset to the family before the code
// is set, text goes to log, and the window is sized before its pending render and the repaint.
void PressTable::OpenIn(const std::string& code, int height) {
    if (family < 0) return Open(code.c_str(), height);
    view = std::make_unique<CPemroView>();
    view->ResetTopic(family);
    view->m_strTopicCode = code.c_str();
    view->m_pTextSink = &log;
    view->ResizeClient(test_support::kPageWidth, height);
    view->RenderPending();
    Repaint();
}

// A backslash before the separator keeps the separator as text, and a backslash before anything
// else stays literal. Empty parts are dropped, so "a||b" gives "a", "b", and leading or trailing
// separators add nothing.
std::vector<std::string> PressTable::Split(const std::string& s, char by) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == by)
            parts.back() += s[++i];
        else if (s[i] == by)
            parts.emplace_back();
        else
            parts.back() += s[i];
    }
    std::vector<std::string> kept;
    for (std::string& p : parts)
        if (!p.empty()) kept.push_back(std::move(p));
    return kept;
}

// Does nothing unless PEMRO_PRESS_LOG names a file. Text and controls go to a PassLog for one full
// repaint, then the sinks are restored. The line records the figure that holds the k-th control
// with this label, and that control's ordinal among same-labelled controls of that figure.
void PressTable::LogPress(const std::string& label, int k, int times) {
    const char* path = std::getenv("PEMRO_PRESS_LOG");
    if (!path) return;
    sweep::PassLog pass;
    view->m_pTextSink = &pass;
    view->m_pControlSink = &pass;
    // As ControlsOfRepaint repaints, so that the k-th is the one pressed.
    view->Invalidate();
    view->RenderPending();
    // Renders at most 101 passes in all, so a view that keeps asking for paints cannot hang the
    // test.
    for (int i = 0; i < 100 && view->HasPendingPaint(); ++i) view->RenderPending();
    pass.EndFigure();
    view->m_pTextSink = &log;
    view->m_pControlSink = nullptr;
    const std::string gbk = Gbk(label);
    // Controls outside any figure (figure < 0) map to placed figure -1.
    const auto placed = [&](const sweep::PassLog::Ctl& c) {
        return c.figure < 0 ? -1 : pass.placedOf[size_t(c.figure)];
    };
    const sweep::PassLog::Ctl* pressed = nullptr;
    for (const auto& c : pass.controls)
        if (c.label == gbk && --k == 0) {
            pressed = &c;
            break;
        }
    // If fewer than k controls match, figure is -1, and n counts every matching control placed at
    // -1, since the loop never meets `pressed`.
    const int figure = pressed ? placed(*pressed) : -1;
    int n = 0;
    // Example: "OK" in figures A, B, B with k = 3 selects the third one, so figure is B's placed
    // index and n = 2.
    for (const auto& c : pass.controls) {
        n += c.label == gbk && placed(c) == figure;
        if (&c == pressed) break;
    }
    // The file is opened for appending on every press, and an open failure silently skips the
    // line.
    if (FILE* f = std::fopen(path, "a")) {
        std::fprintf(f, "%s\t%d\t%s\t%d\t%d\t%s\n", pressing.c_str(), figure, label.c_str(), n,
                     times, scripted ? "script" : "sample");
        std::fclose(f);
    }
}

CPoint PressTable::At(const std::string& xy) const {
    const size_t comma = xy.find(',');
    // atof stops at the comma, so the first call reads x only. With no comma, comma + 1 wraps to 0
    // and y is parsed from the same text as x.
    return CPoint(Px(std::atof(xy.c_str())), Py(std::atof(xy.c_str() + comma + 1)));
}

CPoint PressTable::At3(const std::string& xyz) const {
    double x = 0, y = 0, z = 0;
    // A malformed point records a failure but still projects, with unparsed coordinates left at 0.
    if (std::sscanf(xyz.c_str(), "%lf,%lf,%lf", &x, &y, &z) != 3) ADD_FAILURE() << xyz;
    view->TurnPoint3D(&x, &y);
    view->ArrangeAxes3D(&x, &y, &z);
    int sx = -1, sy = -1;
    // sx and sy start at -1, so a projection that writes nothing yields (-1, -1).
    view->ProjectPoint3D(x, y, z, &sx, &sy);
    return CPoint(sx, sy);
}

CPoint PressTable::AtInset(const std::string& uv) const {
    const CPemroView& v = *view;
    const double* r = v.m_adPlaneRange;
    const size_t comma = uv.find(',');
    const double u = std::atof(uv.c_str()), w = std::atof(uv.c_str() + comma + 1);
    // Linear map into the inset: u = r[0] lands on m_nInsetLeft and u = r[0] + span[0] on left +
    // width. w grows upward from m_nInsetBottom. With the constructor values (left 200, width
    // 300), the midpoint of u gives x = 350. int() truncates toward zero.
    return CPoint(int(v.m_nInsetLeft + (u - r[0]) / v.m_adPlaneSpan[0] * v.m_nInsetWidth),
                  int(v.m_nInsetBottom - (w - r[2]) / v.m_adPlaneSpan[1] * v.m_nInsetHeight));
}

// The text before '@' picks the space: a trailing 'i' means the inset, a trailing '3' means 3-D,
// and a bare '@' means 3-D only when the point has two or more commas. For example, "@1,2,3" is
// 3-D and "rgb@1,2" is a plane point.
CPoint PressTable::Where(const std::string& label) const {
    const size_t at = label.find('@');
    const std::string point = label.substr(at + 1);
    if (at > 0 && label[at - 1] == 'i') return AtInset(point);
    const bool space = at == 0 ? point.find(',') != point.rfind(',') : label[at - 1] == '3';
    return space ? At3(point) : At(point);
}

// "kind@a>b" becomes Where("kind@a") and Where("kind@b"), so both ends use the same space, e.g.
// "seg3@0,0,0>1,1,1".
std::pair<CPoint, CPoint> PressTable::Span(const std::string& label) const {
    const size_t at = label.find('@'), to = label.find('>');
    const std::string kind = label.substr(0, at + 1);
    return {Where(kind + label.substr(at + 1, to - at - 1)), Where(kind + label.substr(to + 1))};
}

// Forms: "open" reopens the current topic at the current picture height. "@n" with no comma sends
// command n. "^x,y" moves the mouse, then presses and releases the left button at the point.
// "@..." clicks a point. Anything else is a label with an optional "#k" (the k-th match) and "*n"
// (repeat n times).
void PressTable::Press(const std::string& p) {
    if (p == "open") {
        // The code is copied first because OpenIn replaces the view that holds it.
        const std::string code = view->m_strTopicCode;
        return OpenIn(code, view->BackingImage().height());
    }
    if (p[0] == '@' && p.find(',') == p.npos) {
        view->OnCommand(std::atoi(p.c_str() + 1));
        return Repaint();
    }
    if (p[0] == '^') {
        const CPoint c = Where("@" + p.substr(1));
        view->OnMouseMove(0, c);
        view->OnLButtonDown(MK_LBUTTON, c);
        view->OnLButtonUp(0, c);
        return Repaint();
    }
    if (p[0] == '@') {
        const CPoint c = Where(p);
        return Click(c.x, c.y);
    }
    // Example: "OK#2*3" gives times 3, label "OK#2", k 2 and name "OK". Without '*', substr(0,
    // npos) keeps the whole press.
    const size_t star = p.rfind('*');
    const int times = star == p.npos ? 1 : std::atoi(p.c_str() + star + 1);
    const std::string label = p.substr(0, star);
    const size_t hash = label.rfind('#');
    // Logged once per press entry, with the repeat count, not once per repetition.
    LogPress(label.substr(0, hash), hash == label.npos ? 1 : std::atoi(label.c_str() + hash + 1),
             times);
    for (int i = 0; i < times; ++i) {
        int k = hash == label.npos ? 1 : std::atoi(label.c_str() + hash + 1);
        const std::string gbk = Gbk(label.substr(0, hash));
        // Controls are collected again on each repetition, since the previous click may have
        // changed the page.
        for (const auto& c : test_support::ControlsOfRepaint(view.get()).controls)
            if (c.label == gbk && --k == 0) {
                Click((c.box.left + c.box.right) / 2, (c.box.top + c.box.bottom) / 2);
                break;
            }
        // The answer blocks' filled buttons report no control: their
        // caption, written two pixels below the box's top, is clicked.
        for (size_t j = 0; k > 0 && j < log.pieces.size(); ++j)
            if (log.pieces[j].text == gbk && --k == 0)
                Click(log.pieces[j].x + 3, log.pieces[j].y + 3);
        // A nonzero k means fewer than k matches among controls and captions together; the ASSERT
        // ends this press.
        ASSERT_EQ(k, 0) << label;
    }
}

// Linear lookup by exact name; unknown names return nullptr. The "π" entries point into the two
// surface coefficient arrays: element 0 of m_adCoefSurfF, and elements 3 and 5 of m_adCoefSurfG.
double* PressTable::Field(const std::string& name) const {
    CPemroView& v = *view;
    double* const sf = v.m_adCoefSurfF;
    double* const sg = v.m_adCoefSurfG;
    const struct {
        const char* name;
        double* field;
    } fields[] = {
        {"dr", &v.m_dDR},       {"dθ", &v.m_dDTheta}, {"dz", &v.m_dDZ},
        {"m", &v.m_dDirM},      {"n", &v.m_dDirN},    {"p", &v.m_dDirP},
        {"P", &v.m_adPQR[0]},   {"Q", &v.m_adPQR[1]}, {"R", &v.m_adPQR[2]},
        {"t", &v.m_dDemoParam}, {"h", &v.m_dStepH},   {"α", &v.m_dSavedSignificance},
        {"δ", &v.m_dDelta},     {"ε", &v.m_dEpsilon}, {"φ", &v.m_dDemoVariant},
        {"dφ", &v.m_dDPhi},     {"π1a", sf},          {"π2d", sg + 3},
        {"π2f", sg + 5},
    };
    for (const auto& f : fields)
        if (name == f.name) return f.field;
    return nullptr;
}

// Labels dispatch by prefix, and the order of tests matters: "?=" must be tried before '?', and
// the integer names before the generic '='. The expression !s.rfind(p, 0) is true exactly when s
// starts with p.
void PressTable::Check(const std::string& label, const std::string& expected) {
    if (!label.rfind("?=", 0)) {
        EXPECT_GT(log.Count(Gbk(label.substr(2))), 0);
    } else if (label[0] == '?' || label[0] == '!') {
        // "?text" expects the log to have seen the text, and "!text" expects it not to.
        EXPECT_EQ(log.Saw(label.substr(1)), label[0] == '?');
    } else if (label == "=Meshx" || label == "=Meshy" || label == "=radius" || label == "=upper" ||
               label == "=lower") {
        // The integer fields are compared exactly, e.g. "=Meshx" reads m_nMeshDivX through
        // label[5] == 'x'.
        const int whole = label == "=radius"  ? view->m_nBallRadius
                          : label == "=upper" ? view->m_nSurfaceUpper
                          : label == "=lower" ? view->m_nSurfaceLower
                          : label[5] == 'x'   ? view->m_nMeshDivX
                                              : view->m_nMeshDivY;
        EXPECT_EQ(whole, std::atoi(expected.c_str()));
    } else if (label[0] == '=') {
        const double* field = Field(label.substr(1));
        ASSERT_NE(field, nullptr) << label;
        // An absolute tolerance of 1e-9.
        EXPECT_NEAR(*field, std::atof(expected.c_str()), 1e-9);
    } else if (!label.rfind("rgb@", 0) || !label.rfind("rgb3@", 0) || !label.rfind("rgbi@", 0)) {
        const CPoint p = Where(label);
        int r = 0, g = 0, b = 0;
        // A leading '!' inverts the check, and adding the bool to the pointer skips it before
        // parsing.
        const bool absent = expected[0] == '!';
        ASSERT_EQ(std::sscanf(expected.c_str() + absent, "%d,%d,%d", &r, &g, &b), 3) << expected;
        // Passes when a matching pixel within 2 px is found exactly when the expectation is not
        // '!'.
        EXPECT_NE(AnyNear(p, 2, [&](COLORREF k) { return k == RGB(r, g, b); }), absent);
    } else if (!label.rfind("head@", 0) || !label.rfind("head3@", 0)) {
        const auto [tail, head] = Span(label);
        int r = 0, g = 0, b = 0;
        ASSERT_EQ(std::sscanf(expected.c_str(), "%d,%d,%d", &r, &g, &b), 3) << expected;
        // Counts matching pixels in the 13 x 13 square around a point.
        const auto count = [&](CPoint p) {
            int n = 0;
            for (int dx = -6; dx <= 6; ++dx)
                for (int dy = -6; dy <= 6; ++dy)
                    n += test_support::ColourAt(view->BackingImage(), p.x + dx, p.y + dy) ==
                         RGB(r, g, b);
            return n;
        };
        const int atHead = count(head), atTail = count(tail);
        // The arrowhead's extra ink must give at least 4 more matching pixels at the head than at
        // the tail.
        EXPECT_GE(atHead, atTail + 4) << "head " << atHead << " at " << head.x << "," << head.y
                                      << ", tail " << atTail << " at " << tail.x << "," << tail.y;
    } else if (!label.rfind("dir@", 0) || !label.rfind("dir3@", 0)) {
        const auto [tail, head] = Span(label);
        int r = 0, g = 0, b = 0;
        ASSERT_EQ(std::sscanf(expected.c_str(), "%d,%d,%d", &r, &g, &b), 3) << expected;
        const double dx = head.x - tail.x, dy = head.y - tail.y, length = std::hypot(dx, dy);
        // A shaft under 24 px is rejected outright.
        ASSERT_GE(length, 24.0) << "too short to tell its ends apart";
        const double ux = dx / length, uy = dy / length;
        // Whether a head's two wings stand at a tip within `reach` of
        // `end`, looking along `sense`: ink 3.5 to 6.5 pixels from the
        // tip, back along the shaft and 1.5 or more beside it, on both
        // sides.
        const auto wings = [&](CPoint end, double sense, int reach) {
            for (int ox = -reach; ox <= reach; ++ox)
                for (int oy = -reach; oy <= reach; ++oy) {
                    int sides = 0;
                    for (int x = -7; x <= 7; ++x)
                        for (int y = -7; y <= 7; ++y) {
                            const double back = sense * (x * ux + y * uy),
                                         beside = x * -uy + y * ux, from = std::hypot(x, y);
                            if (back > 0 && from >= 3.5 && from <= 6.5 && std::abs(beside) >= 1.5 &&
                                test_support::ColourAt(view->BackingImage(), end.x + ox + x,
                                                       end.y + oy + y) == RGB(r, g, b))
                                sides |= beside > 0 ? 1 : 2;
                        }
                    if (sides == 3) return true;
                }
            return false;
        };
        // At the head, sense -1 makes back positive for pixels toward the tail, where real wings
        // lie. A 3-px search allows for the projected point being slightly off.
        EXPECT_TRUE(wings(head, -1, 3)) << "no head's wings at " << head.x << "," << head.y;
        // At the tail, sense 1 looks toward the head, finding a head drawn the wrong way round;
        // only the exact point is tried.
        EXPECT_FALSE(wings(tail, 1, 0)) << "a head's wings at " << tail.x << "," << tail.y;
    } else if (!label.rfind("count@", 0) || !label.rfind("count3@", 0) || !label.rfind("seg@", 0) ||
               !label.rfind("seg3@", 0)) {
        const auto [a, b] = Span(label);
        const bool absent = expected[0] == '!';
        int r = 0, g = 0, bl = 0, lo = 0, hi = 0;
        // Expected reads "[!]r,g,b[:lo-hi]". When the range is omitted, lo and hi stay 0, so a
        // count must then be zero.
        ASSERT_GE(std::sscanf(expected.c_str() + absent, "%d,%d,%d:%d-%d", &r, &g, &bl, &lo, &hi),
                  3)
            << expected;
        const auto is = [&](COLORREF k) { return k == RGB(r, g, bl); };
        // "count" labels count matching pixels in the inclusive rectangle spanned by the two
        // points.
        if (label[0] == 'c') {
            int n = 0;
            for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x)
                for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
                    n += is(test_support::ColourAt(view->BackingImage(), x, y));
            EXPECT_TRUE(lo <= n && n <= hi)
                << n << " in " << a.x << "," << a.y << ".." << b.x << "," << b.y;
        } else {
            int on = 0;
            // Samples the 19 interior points at i/20 of the way, ends excluded, with integer
            // division. A present segment needs ink near at least 17 of them, an absent one at
            // most 2.
            for (int i = 1; i < 20; ++i) {
                on +=
                    AnyNear(CPoint(a.x + (b.x - a.x) * i / 20, a.y + (b.y - a.y) * i / 20), 1, is);
            }
            if (absent)
                EXPECT_LE(on, 2) << a.x << "," << a.y << ".." << b.x << "," << b.y;
            else
                EXPECT_GE(on, 17) << a.x << "," << a.y << ".." << b.x << "," << b.y;
        }
    } else if (!label.rfind("ink@", 0) || !label.rfind("bare@", 0) || !label.rfind("ink3@", 0) ||
               !label.rfind("bare3@", 0)) {
        // expected names a reference point in the same space whose colour stands for the
        // background. "ink" wants some other colour within 2 px of p, and "bare" wants none.
        const CPoint p = Where(label), q = Where(label.substr(0, label.find('@') + 1) + expected);
        const COLORREF bare = test_support::ColourAt(view->BackingImage(), q.x, q.y);
        EXPECT_EQ(AnyNear(p, 2, [&](COLORREF k) { return k != bare; }), label[0] == 'i');
    } else if (!label.rfind("at@", 0) || !label.rfind("at3@", 0) || !label.rfind("ati@", 0)) {
        const CPoint p = Where(label);
        bool near = false;
        std::string seen; // where the text stands instead, for the failure message
        for (const auto& piece : log.pieces) {
            if (piece.text != Gbk(expected)) continue;
            // Both axes must lie within kNear of the point. Every position of the text is
            // collected for the message.
            near = near || (std::abs(piece.x - p.x) <= kNear && std::abs(piece.y - p.y) <= kNear);
            seen += " " + std::to_string(piece.x) + "," + std::to_string(piece.y);
        }
        EXPECT_TRUE(near) << expected << " not at " << p.x << "," << p.y << "; at" << seen;
    } else if (!label.rfind("gap@", 0)) {
        // Expected reads "n:tol": B's top minus A's top must be n within tol. For example, tops
        // 100 and 130 pass "30:2".
        const size_t to = label.find('>');
        int n = 0, tol = 0;
        ASSERT_EQ(std::sscanf(expected.c_str(), "%d:%d", &n, &tol), 2) << expected;
        const int a = TopOf(label.substr(4, to - 4)), b = TopOf(label.substr(to + 1));
        EXPECT_LE(std::abs(b - a - n), tol) << "tops " << a << " and " << b;
    } else if (!label.rfind("px@", 0)) {
        const size_t plus = label.rfind('+');
        double c = 0;
        int d = 0, r = 0, g = 0, b = 0, tol = 0;
        ASSERT_EQ(std::sscanf(label.c_str() + plus + 1, "%lf,%d", &c, &d), 2) << label;
        const bool absent = expected[0] == '!';
        ASSERT_GE(std::sscanf(expected.c_str() + absent, "%d,%d,%d~%d", &r, &g, &b, &tol), 3)
            << expected;
        const auto near = [&](COLORREF k) {
            return std::abs(GetRValue(k) - r) <= tol && std::abs(GetGValue(k) - g) <= tol &&
                   std::abs(GetBValue(k) - b) <= tol;
        };
        // x is c times (base width + half the font step, truncated), e.g. c = 2, width 9, step 4
        // gives 22. y is the named item's top plus d. The tolerance stays 0 when "~tol" is absent,
        // so the colour must match exactly.
        const int x = int(c * (view->m_nBaseCharWidth + view->m_nFontStep / 2)),
                  y = TopOf(label.substr(3, plus - 3)) + d;
        EXPECT_NE(AnyNear(CPoint(x, y), 2, near), absent) << "at " << x << "," << y;
    } else if (!label.rfind("framed@", 0)) {
        // Cleared before the repaint so frames from earlier paints cannot count. A frame must
        // contain the control's box, edges included.
        log.frames.clear();
        const auto controls = test_support::ControlsOfRepaint(view.get());
        const test_support::Control* c = controls.Find(label.substr(7));
        ASSERT_NE(c, nullptr) << label;
        bool framed = false;
        for (const CRect& f : log.frames)
            framed = framed || (f.left <= c->box.left && c->box.right <= f.right &&
                                f.top <= c->box.top && c->box.bottom <= f.bottom);
        EXPECT_TRUE(framed) << c->box.left << ".." << c->box.right;
    } else if (!label.rfind("%=", 0)) {
        // Passes if any piece has this text in this colour.
        int r = 0, g = 0, b = 0;
        ASSERT_EQ(std::sscanf(expected.c_str(), "%d,%d,%d", &r, &g, &b), 3) << expected;
        const std::string text = Gbk(label.substr(2));
        bool seen = false;
        for (const auto& piece : log.pieces)
            seen = seen || (piece.text == text && piece.colour == RGB(r, g, b));
        EXPECT_TRUE(seen) << label;
    } else if (label[0] == '%') {
        int r = 0, g = 0, b = 0;
        ASSERT_EQ(std::sscanf(expected.c_str(), "%d,%d,%d", &r, &g, &b), 3) << expected;
        // "%#k": the k-th so labelled, as a table's k-th number.
        const size_t hash = label.rfind('#');
        int k = hash == label.npos ? 1 : std::atoi(label.c_str() + hash + 1);
        const std::string gbk = Gbk(label.substr(1, hash == label.npos ? label.npos : hash - 1));
        const auto& pieces = log.pieces;
        size_t i = 0;
        while (i + 1 < pieces.size() && (pieces[i].text != gbk || --k > 0)) ++i;
        ASSERT_LT(i + 1, pieces.size()) << label;
        EXPECT_EQ(pieces[i + 1].colour, RGB(r, g, b));
    } else {
        // "name#k" compares the k-th value after the name (first by default). A trailing '_' reads
        // subscripts instead, and too few values compare as "(none)".
        const size_t hash = label.rfind('#');
        const size_t k = hash == label.npos ? 0 : std::atoi(label.c_str() + hash + 1) - 1;
        std::string name = label.substr(0, hash);
        const bool sub = name.size() > 1 && name.back() == '_';
        if (sub) name.pop_back();
        const auto values = sub ? Subscripts(name) : After(name);
        EXPECT_EQ(k < values.size() ? values[k] : "(none)", Gbk(expected));
    }
}

// Without '#', a control with the label wins. Otherwise it uses the y of the k-th text piece. A
// miss records a failure and returns 0.
int PressTable::TopOf(const std::string& utf8) {
    const size_t hash = utf8.rfind('#');
    const auto controls = test_support::ControlsOfRepaint(view.get());
    if (hash == utf8.npos)
        if (const test_support::Control* c = controls.Find(utf8)) return c->box.top;
    int k = hash == utf8.npos ? 1 : std::atoi(utf8.c_str() + hash + 1);
    const std::string text = Gbk(utf8.substr(0, hash));
    for (const auto& piece : log.pieces)
        if (piece.text == text && --k == 0) return piece.y;
    ADD_FAILURE() << "no " << utf8;
    return 0;
}

// For each piece matching the label, takes the first non-empty piece starting two after it,
// skipping the piece right after it; running off the end gives "(none)".
std::vector<std::string> PressTable::Subscripts(const std::string& utf8Label) const {
    std::vector<std::string> out;
    const auto& pieces = log.pieces;
    const std::string label = Gbk(utf8Label);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].text != label) continue;
        size_t j = i + 2;
        while (j < pieces.size() && pieces[j].text.empty()) ++j;
        out.push_back(j < pieces.size() ? pieces[j].text : "(none)");
    }
    return out;
}

} // namespace press_table
