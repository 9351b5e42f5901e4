// Members of CPemroView: typesetting of script text and labelled numbers.
// Included inside the class body of CPemroView (view/view.h).
// clang-format off

    // --- Text records and paragraphs (text_records.cpp, text_paragraphs.cpp)
    // Typesets one text record; the file stands behind its three header
    // bytes and m_nRecClass/m_nRecSubtype/m_nRecParam are set.
    void TypesetTextRecord(CDC* pDC, CStdioFile* pFile, int nPrevParam);
    // Parses m_szRecordHeader into the look-ahead fields m_nNextRec*.
    void PeekRecordHeader();
    // One continuation piece of a paragraph (raised, lowered, angled, wide).
    void DrawContinuationRecord(CDC* pDC, const char* line, int cls, int subtype, int param,
                                int y, int colour);
    // Click-to-reveal: blanks the part of m_szTextLine not yet uncovered.
    void HideLineTailBeyondClick(CDC* pDC, int y, int origin);

    // --- Rows of a record wrapped at the window's right side (text_wrap.cpp)
    // The lines of a record share their columns (a formula's scripts stand
    // over its letters), so a record too wide for the window is cut into
    // rows at the same columns in all its lines, chosen where no line has a
    // word or a character. Each row after the first starts at `indent`,
    // one record advance below the row before.
    static constexpr int kMaxWrapRows = 24;
    struct TextWrap {
        int rows = 1;    // rows of the record
        int base = 0;    // the row the writers' y stands on
        int advance = 0; // page pixels from row to row
        int margin = 0;  // x of column 0
        int indent = 0;  // first column of the rows after the first
        int record = -1; // m_nPassRecords of the record it was planned for
        int breaks[kMaxWrapRows] = {};
    };
    TextWrap m_textWrap;
    // While a record is measured, the writers keep its lines here instead
    // of writing them.
    struct WrapLine {
        int x, pitch;
        std::string text; // the bytes a writer draws
        int overhang;     // pixels its glyphs reach past their cells
    };
    bool m_bWrapMeasure = false;
    std::vector<WrapLine> m_aWrapLines;
    // One row's piece of a line as a writer draws it: its place, its bytes
    // (with a line end) and where they start in the line.
    struct WrapPiece {
        int x, y;
        std::string text;
        int first;
    };
    // The pieces of a line written at (x, y) with `pitch`, each on a visible
    // row; none while measuring (the line is kept, with how far its glyphs
    // reach past their cells).
    std::vector<WrapPiece> WrapTextLine(int x, int y, int pitch, const char* text,
                                        int overhang = 0);
    // Reads the record ahead (the file stands behind its header) and plans
    // its rows; the file is put back where it stood.
    void MeasureTextRecord(CDC* pDC, CStdioFile* pFile, int nPrevParam);
    // Plans the rows of the record measured last, `advance` its height;
    // `fill` fills every row (the last goes on in the next line).
    void PlanTextWrap(int advance, int margin, bool fill);
    // A plain line followed by another of its paragraph hands the words
    // of its last row on to it: the paragraph flows on as one text.
    std::string m_strWrapCarry, m_strWrapCarryNext; // taken, and handed on
    int m_nWrapCarryRecord = -1; // m_nPassRecords of the line that left it
    int m_nWrapCarryParam = 0;
    bool m_bTakeWrapCarry = false; // the main line read next takes it
    int m_nWrapJoined = 0;         // bytes the line read last took
    // Whether the record after the file's position is a plain line of the
    // same paragraph (unindented, same parameter); the file stays.
    bool NextLineGoesOn(CStdioFile* pFile) const;
    // The pixel offset of a mark at a column of the record's lines.
    CPoint WrapOffset(int column, int pitch) const;
    // A record placed against the line above uses that line's rows.
    void FollowTextWrap();

    // --- Text writers (text_writers.cpp) --------------------------------------
    void DrawTextStyle0(CDC* pDC, int x, int y, const char* text, int colour);
    void DrawTextStyle1(CDC* pDC, int x, int y, const char* text, int colour);
    void DrawTextStyle2(CDC* pDC, int x, int y, const char* text, int colour);
    void DrawTextStyle7(CDC* pDC, int x, int y, const char* text, int colour);
    void DrawTextStyle9(CDC* pDC, int x, int y, const char* text, int colour);
    void DrawTextStyle11(CDC* pDC, int x, int y, const char* text, int colour);
    void DrawTextStyle12(CDC* pDC, int x, int y, const char* text, int colour);
    void DrawTextStyle13(CDC* pDC, int x, int y, const char* text, int colour);
    void DrawTextStyle14(CDC* pDC, int x, int y, const char* text, int colour);
    void DrawTextStyle3Scaled(CDC* pDC, int x, int y, double widthScale, double heightScale,
                              const char* text, int colour);
    void DrawTextRotated(CDC* pDC, int x, int y, const char* text, int colour,
                         int escapementDegrees, int orientationDegrees);
    void DrawTextAtAngle(CDC* pDC, int angleCode, int x, int y, const char* text, int colour);
    void DrawPlainTextLine(CDC* pDC, int x, int y, double widthScale, double heightScale,
                           const char* text, int colour);
    void DrawGlyphBitmap(CDC* pDC, int glyph, int x, int y, COLORREF colour);

    // --- The three typesetting passes (text_passes.cpp) ----------------------
    void DrawScriptLinePass1(CDC* pDC, int style, int x, int y, const char* text, int colour);
    void DrawScriptLinePass2(CDC* pDC, int style, int x, int y, const char* text, int colour);
    void DrawScriptLinePass3(CDC* pDC, int style, int x, int y, const char* text, int colour);

    // --- Labelled strings and numbers in figures (text_labels.cpp) ----------
    void DrawStringWorld(CDC* pDC, double x, double y, const CString& text, COLORREF colour);
    // The same, the text kept inside the plot box.
    void DrawStringWorldInPlot(CDC* pDC, double x, double y, const CString& text,
                               COLORREF colour);
    void DrawLabelIntegerWorld(CDC* pDC, double x, double y, const CString& label, int dx, int dy,
                               double value, COLORREF colour);
    void DrawNumber(CDC* pDC, int x, int y, int decimals, double value, COLORREF colour);
    // The font DrawNumber writes in, and the size of a number written so.
    LOGFONT NumberFont() const;
    CSize NumberExtent(CDC* pDC, int decimals, double value) const;
    // A tick's value on an axis, as DrawNumber writes it; the sink hears of
    // it. Each axis's numbers start with BeginTickValues.
    void DrawTickNumber(CDC* pDC, int x, int y, int decimals, double value, COLORREF colour);
    void BeginTickValues();
    // The same report for a value another writer put at `where`.
    void NoteTickValue(double value, int decimals, const CRect& where);
    void DrawLabelNumber(CDC* pDC, int dy, double x, double y, const CString& label, int decimals,
                         double value, COLORREF colour);
    void DrawLabelNumberBoxed(CDC* pDC, int x, int y, const CString& label, int decimals,
                              double value, COLORREF colour);
    void DrawLabelValueUnit(CDC* pDC, double x, double y, const CString& label, int decimals,
                            double value, const CString& unit, COLORREF colour);
    // The height of a DrawLabelValue row in the plot's y units (0 without a plot).
    double LabelValueRowHeight(CDC* pDC);
    void DrawLabelValue(CDC* pDC, double x, double y, const CString& label, int decimals,
                        double value, COLORREF colour);
    void DrawLabelValueSmall(CDC* pDC, double x, double y, const CString& label, int decimals,
                             double value, COLORREF colour);
    // The same, moved off the figure's text and waiting read-outs where it
    // would stand on them (a read-out that follows a point about the plot).
    void DrawLabelValueSmallClear(CDC* pDC, double x, double y, const CString& label,
                                  int decimals, double value, COLORREF colour);
    // A label's sub- or superscript (or bar) in the small label font,
    // without a box of its own: a box would wipe the label it belongs to.
    void DrawLabelAccent(CDC* pDC, double x, double y, const CString& label, int decimals,
                         double value, COLORREF colour);
    // How far (world x) a small piece at x2 goes left to end before the sign
    // after the spaces of label1 written at x: 0 where it does already.
    double LabelAccentPull(CDC* pDC, double x, const CString& label1, double x2,
                           const CString& label2, int decimals2, double value2);
    void DrawLabelValuePair(CDC* pDC, double x, double y, const CString& label1, int decimals1,
                            double value1, const CString& label2, int decimals2, double value2,
                            double dx, double dy, COLORREF colour);
    // With `clearOfFigure` the read-out keeps off the buttons and text the
    // figure has drawn, moved to the nearest free place in its frame;
    // `shift` moves it by whole pixels from its point.
    void DrawLabelValue3D(CDC* pDC, double x, double y, double z, const CString& label,
                          int decimals, double value, COLORREF colour, bool clearOfFigure = false,
                          CPoint shift = CPoint());
    int BelowHeldValueLabels(CDC* pDC, int px, int py, const CString& label, int offset,
                             int decimals, double value);
    void DrawRadiusLabels(CDC* pDC, int left, int top, int right, int bottom);
    // Value labels stand on their box over the figure's lines: while the
    // record loop runs, their pieces wait until the figure is done (the next
    // text record or figure, an animation frame shown, the end of the pass).
    struct HeldValuePiece {
        CDC* dc;
        int x, y;
        std::string text;
        LOGFONT font;
        COLORREF colour, ground;
        int mode;
        CRect clip, cell;
        bool follows; // the rest of the label before it
    };
    std::vector<HeldValuePiece> m_aHeldValuePieces;
    bool m_bHoldValueLabels = false;
    void HoldValueLabels() { m_bHoldValueLabels = true; }
    // A table of read-outs laid out in columns of its own keeps them there
    // (no read-out leaves its column for the z axis's tip).
    bool m_bValueLabelsInColumns = false;
    // Writes the waiting pieces in the order they came; holding goes on.
    void WriteHeldValueLabels();
    // The same, and the figure's axis names after them.
    void FlushValueLabels();
    // The waiting pieces that something about to be written meets.
    void FlushValueLabelsUnder(const CRect& box);
    // Something opaque is about to cover the box: the waiting pieces wholly
    // inside it are never written, those it meets are written first.
    void CoverValueLabels(const CRect& box);
    void WriteHeldValuePieces(const std::vector<HeldValuePiece>& pieces);
    // The same, and later pieces are written at once.
    void EndValueLabels();
    // A frame shown within a pass shows the labels written so far; the axis
    // names wait for the figure's end, to be placed clear of all its text.
    void BeforeShow() override {
        RestoreCaptionGrounds();
        WriteHeldValueLabels();
    }
    // A figure's caption of a word or more (a title, a curve's name, a
    // prompt) stays readable: where the figure's lines run through it, the
    // caption shows again as written, when the figure is done, on the ground
    // that rings it (caption_grounds.cpp). Short names (P, x, F1) stand where
    // lines meet on purpose and are left as drawn.
    struct CaptionGround {
        CDC* dc;
        int x, y;
        std::string text;
        COLORREF colour;
        CRect clip, box;
        std::vector<COLORREF> under, written; // the box before and after it
        bool underKept;                        // what lay under it is written over
        bool button; // all drawn across it later gives way, not lines only
    };
    std::vector<CaptionGround> m_aCaptionGrounds;
    bool m_bTextOnBox = false; // the string written now stands on a box of its own
    void GuardCaption(CDC* pDC, int x, int y, const char* gbk, int count);
    // A button of the figure stays on top of the lines drawn across it later.
    void GuardButton(CDC* pDC, const CRect& box);
    void RestoreCaptionGrounds();
    // Something opaque or more text is about to stand on the box: the
    // captions it meets keep what is drawn over them.
    void ReleaseCaptionGrounds(const CRect& box);
    // Axis names of a figure wait with its value labels and are written
    // after them, each at the nearest place to its own where no text or
    // button of the figure stands (label_places.cpp).
    struct HeldAxisName {
        std::vector<HeldValuePiece> pieces;
        bool anchored; // at the end of an arrow: `anchor`
        CPoint anchor;
    };
    std::vector<HeldAxisName> m_aHeldAxisNames;
    // An axis drawn again names its end where it did the first time.
    struct PlacedAxisName {
        std::string text;
        CPoint anchor, at;
    };
    std::vector<PlacedAxisName> m_aPlacedAxisNames;
    bool m_bHoldAxisNames = false; // the arrows drawn now name axes
    bool m_bAxisNameOpen = false;  // text written now is a held name's
    // The cells of the text and the boxes of the buttons the figure drawing
    // now has written, and its frame: where a held name may not stand, and
    // where it must.
    std::vector<CRect> m_aFigureBoxes;
    std::vector<CRect> m_aText3Cells; // the space points' names the figure has written
    CRect m_rcFigureFrame;
    bool m_bNoteFigureBoxes = false;
    // The record and the box the boxes are noted for: a second command of
    // the same record drawing into the same box goes on with them.
    int m_nFigureBoxesRecord = -1;
    CRect m_rcFigureBoxesBox;
    // A point's name written in a figure stands at the nearest place clear
    // of the figure's text, its buttons and the value labels waiting to be
    // written, inside `within` (else the figure's frame); the same name at
    // the same point goes where it went before.
    struct PlacedPointName {
        std::string text;
        CPoint from, to;
    };
    std::vector<PlacedPointName> m_aPlacedPointNames;
    CPoint ClearOfFigureText(CDC* pDC, int x, int y, const CString& text,
                             const CRect& within = CRect());
    void BeginFigureBoxes(const CRect& frame);
    void EndFigureBoxes();
    void NoteFigureBox(const CRect& box);
    // The same for a text's cell, which leaves the captions under it to the
    // text's ink.
    void NoteFigureCell(const CRect& cell);
    void NoteFigureFrame(const CRect& frame);
    // While a command record draws, its figure draws inside its frame: the
    // DC's clip is the record's own clip cut to the frame, and a piece of the
    // figure's text that would stand outside the frame is not written (a
    // point's name when the point has left the ranges).
    CDC* m_pFigureClipDC = nullptr;
    CRect m_rcRecordClip;
    bool m_bWritingFigureText = false;
    void BeginFigureClip(CDC* pDC);
    void EndFigureClip();
    void ApplyFigureClip();
    CRect FigureClip() const;
    CRect HeldNameClip(CDC* pDC) const;
    bool IsOutsideFigureFrame(CDC* pDC, const std::string& text, const CRect& cell) const;
    class FigureClipScope {
    public:
        FigureClipScope(CPemroView* v, CDC* pDC) : m_v(v), m_was(v->m_bWritingFigureText) {
            v->m_bWritingFigureText = true;
            v->BeginFigureClip(pDC);
        }
        ~FigureClipScope() {
            m_v->EndFigureClip();
            m_v->m_bWritingFigureText = m_was;
        }
        FigureClipScope(const FigureClipScope&) = delete;
        FigureClipScope& operator=(const FigureClipScope&) = delete;

    private:
        CPemroView* m_v;
        bool m_was;
    };
    // Between the two, what the writers write is one axis name, held.
    void BeginAxisName();
    void BeginAxisName(CPoint anchor);
    void EndAxisName();
    void PlaceHeldAxisNames();
    // The labels of the arrows drawn in its life are axis names.
    class AxisNamesHeld {
    public:
        explicit AxisNamesHeld(CPemroView* v) : m_v(v), m_was(v->m_bHoldAxisNames) {
            v->m_bHoldAxisNames = true;
        }
        ~AxisNamesHeld() { m_v->m_bHoldAxisNames = m_was; }
        AxisNamesHeld(const AxisNamesHeld&) = delete;
        AxisNamesHeld& operator=(const AxisNamesHeld&) = delete;

    private:
        CPemroView* m_v;
        bool m_was;
    };

    // --- Shared by the writers ---------------------------------------------
    // A palette number as a colour; numbers without an entry (the header
    // letters a..i give negative ones) take the body-text entry 7.
    COLORREF TextPaletteColour(int colour) const;
    // The colour of letters, digits and operators by m_nNonChineseColorMode.
    COLORREF NonChineseTextColour(int colour) const;
    // Writes bytes at a client point in the selected font; every piece of
    // typeset text goes through here.
    void PutTypesetText(CDC* pDC, int x, int y, const char* gbk, int count);
    // Paints glyph bitmap `glyph` over one character cell at a client point.
    void PaintGlyphCell(CDC* pDC, int glyph, int x, int y, COLORREF colour);

    // Receives every piece of typeset text as it is written (tests and
    // diagnostics); normally null.
    struct TextSink {
        virtual ~TextSink() = default;
        virtual void OnText(int x, int y, const char* gbk, int count, const LOGFONT& font,
                            COLORREF colour) = 0;
        // The same with whether the piece stands on an opaque box (which
        // hides what lies under its cell).
        virtual void OnTextPiece(int x, int y, const char* gbk, int count, const LOGFONT& font,
                                 COLORREF colour, bool opaque) {
            (void)opaque;
            OnText(x, y, gbk, count, font, colour);
        }
        // A figure placed in this pass (its box in page pixels, and whether
        // it is drawn), and where each script record begins.
        virtual void OnFigurePlaced(const CRect& box, bool visible) { (void)box, (void)visible; }
        virtual void OnRecordBegins(bool command) { (void)command; }
        // A figure's frame (its shaded ground) as drawn.
        virtual void OnFigureFrame(const CRect& frame) { (void)frame; }
        // An axis's tick values: where one axis's begin, then each value
        // with the text it is written as and the text's box.
        virtual void OnTickAxis() {}
        virtual void OnTickValue(double value, const std::string& text, const CRect& where) {
            (void)value, (void)text, (void)where;
        }
    };
    TextSink* m_pTextSink = nullptr;

// clang-format on
