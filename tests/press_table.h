// Sample pages pressed row by row as a lecturer presses them. Each row names
// its page, the presses, one read-out and its value worked out apart (the
// row's source); rows of one page run on, each from the state the last left.
//
// page: its code, "212/2400" for a window that tall; "gs020" a page of the
// second course (gsdata/).
// presses: '|'-separated, each a button label ("a增*3": three times; "n增#2":
// the second button so labelled; "\\|" a '|' of the label itself; a label
// no control answers to: the piece of text so written, an answer block's
// button), "@x,y"
// (a click at the world point of the figure whose state the view shows: the
// one last pressed, else the last drawn; "@x,y,z" at a space point of a 3-D
// figure, projected as its lines are), "^x,y" / "^x,y,z" (the mouse moved,
// pressed and let go there: the cursor point follows, as a lecturer's
// click moves it), "@NNNN" (the menu command NNNN, as
// the page's menu item opens it) or "open" (the page anew). The
// repaint after a press draws again what the click redraws, so a figure
// that draws its construction only when clicked shows it only then.
// label: the read-out whose first value is checked ("b=#2": its second);
// "?text" / "!text": the text shows / does not ("?=text": a piece of the
// page is that text and no more, a figure's own label beside prose that
// holds the same letters); "ink@x,y" / "bare@x,y": some
// pixel / no pixel within two of that world point differs from the one at
// `expected`'s world point "x,y" (a bare place of the figure); "rgb@x,y": some
// pixel within two of the world point has the colour `expected` "r,g,b" (none
// has it: "!r,g,b"); "ink3@x,y,z", "bare3@x,y,z", "rgb3@x,y,z": the same at
// space points of a 3-D figure, turned, arranged and projected as its lines
// are (`expected` of ink3/bare3 a bare space point "x,y,z"); "rgbi@u,v": the
// same at a point of the projection inset, in the ranges it is drawn over;
// "head@x1,y1>x2,y2" / "head3@x1,y1,z1>x2,y2,z2": the arrow between the
// two points has its head at the second, the colour `expected` "r,g,b"
// covering at least four pixels more within six of it than of the first;
// "dir@x1,y1>x2,y2" / "dir3@…>…": the arrow between the two points points
// to the second: a head's two wings (four pixels back from its tip, two
// either side of the shaft) show in the colour `expected` "r,g,b", ink 3.5
// to 6.5 pixels from a tip within three of the second point (the ends'
// rounding), back along the shaft and 1.5 or more beside it on both sides,
// and not so from the first point; the shaft, a dot of radius 3 on an end
// or ink on one side (a fill, a crossing line, a label) does not pass for
// a head, as it may in head@'s count;
// "count@x1,y1>x2,y2" / "count3@…>…": the pixels of colour "r,g,b" in the
// screen box the two points span number from lo to hi (`expected`
// "r,g,b:lo-hi"), so a denser hatch or a missing face shows;
// "seg@x1,y1>x2,y2" / "seg3@…>…": the stroke between the two points is in the
// colour `expected` "r,g,b" (within one pixel at 17 of its 19 inner points;
// "!r,g,b": at no more than 2 of them);
// "at@x,y" / "at3@x,y,z" / "ati@u,v": a piece that is exactly the text
// `expected` has its top left corner within six pixels of that point (a name
// written there);
// "gap@A>B": the top of B stands `expected` "n:tol" window pixels (within
// tol) below the top of A, each the first control so labelled, else the
// first piece that is exactly that text ("text#k": the k-th such piece),
// a place worked out from the layout: the character cell, the line
// spacing, the script's numbers;
// "px@A+c,d": some window pixel within two of the point c character
// columns (of the page's cell width) from the window's left edge and d
// pixels below the top of A (as for gap@) has the colour `expected`
// "r,g,b" (none has it: "!r,g,b"; "r,g,b~t": each part within t, for a
// picture's own colours), so a panel or a picture placed in columns shows
// where it ends;
// "framed@label": the first control so labelled lies wholly inside a frame
// (a figure's or a panel's) of a repaint;
// "%q=": the value written after the label (its first; "%q=#2" its
// second, "%#k" a table's k-th number, empty labels counted) is in the
// colour `expected` "r,g,b" ("%=text": a piece that is exactly text is);
// "λ =_#k": the subscript of the k-th value so labelled (the next piece
// after the value that is not empty); "=dr": the value a page prints
// nothing of (the fields of `Field`) equals the number `expected` to nine decimals ("=π1a",
// "=π2d", "=π2f": the drawn planes' coefficients); "=Meshx" / "=Meshy": the mesh
// division counts, "=radius" the rolling ball's radius in pixels, "=upper" /
// "=lower" the surface forms drawn, whole numbers. Several checks after one
// press: label "L1;;L2" with `expected` "E1;;E2", each pair checked in turn.
//
// A file holds its tables only: PRESS_TABLE(Suite, Name) { Run({rows}); },
// or RunScript(script, {rows}) for rows on a script of the test's own.
#pragma once

#include "state_sweep.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace press_table {

struct Row {
    const char* page;
    const char* presses;
    const char* label;
    const char* expected;
    const char* source;
};

class PressTable : public test_support::OnSampleCourse<> {
protected:
    void Run(const std::vector<Row>& rows);
    // A row's several checks, split at ";;".
    static std::vector<std::string> Pieces(const std::string& s);
    // The rows on a page of the test's own: `script` stored under the code
    // of the first row's page in a scratch data folder, current meanwhile.
    void RunScript(const std::string& script, const std::vector<Row>& rows);

private:
    // Rows name points of "the figure the view shows", which is the last one
    // a whole pass laid out: the table's passes run without a budget, so
    // that figure is the same on any machine.
    test_support::BudgetScope wholePasses{std::chrono::hours(1)};
    // "212/2400": page 212 in a window 2400 pixels tall.
    void OpenPage(const std::string& page);
    // The fixture's own opening, for the family the row named.
    void OpenIn(const std::string& code, int height);
    // Splits at the bars that are not escaped ("\\|" stays in the label).
    static std::vector<std::string> Split(const std::string& s, char by);
    // How far a name's corner may stand off the point it names, in pixels.
    static constexpr int kNear = 6;
    int family = -1;
    std::string pressing; // the row's page, for PEMRO_PRESS_LOG
    bool scripted = false;
    // PEMRO_PRESS_LOG=file: each button pressed, "page<TAB>figure<TAB>label
    // <TAB>n<TAB>times<TAB>sample|script", the n-th so labelled in its figure,
    // figures counted in the page's order as the state sweep counts them
    // (tools/press_coverage.sh). A repaint of its own finds the figure.
    void LogPress(const std::string& label, int k, int times);
    CPoint At(const std::string& xy) const;
    // A space point of the figure the view shows, where its lines put it.
    CPoint At3(const std::string& xyz) const;
    // A point of the projection inset.
    CPoint AtInset(const std::string& uv) const;
    // The pixel of "kind@x,y", "kind3@x,y,z" ("@x,y,z" for a click) or "kindi@u,v".
    CPoint Where(const std::string& label) const;
    // The pixels of the two points of "kind@A>B".
    std::pair<CPoint, CPoint> Span(const std::string& label) const;
    void Press(const std::string& p);
    // The fields a press changes on pages that print no value of them.
    double* Field(const std::string& name) const;
    void Check(const std::string& label, const std::string& expected);
    // Whether some pixel within `r` (a square) of p has a colour `is` takes.
    template <class Is> bool AnyNear(CPoint p, int r, Is is) const;
    // The window top of the first control so labelled, else of the first
    // piece that is exactly that text ("text#k": the k-th such piece).
    int TopOf(const std::string& utf8);
    // The subscripts after each value so labelled.
    std::vector<std::string> Subscripts(const std::string& utf8Label) const;
};

} // namespace press_table

// A table test: every suite shares the one fixture under its own name.
#define PRESS_TABLE(Suite, Name)                                                                   \
    using Suite = ::press_table::PressTable;                                                       \
    TEST_F(Suite, Name)
