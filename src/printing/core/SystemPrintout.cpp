/*
 * Draws the system printout onto a PrintJob, moving the job's shared Cursor down the page as each
 * section prints. PrintSystem resets the font, pen and cursor, then calls the sections in a fixed
 * order: header, system frame, public grid, condition sections, coupons and notes. The two goal
 * grids share one frame drawer and one column geometry. The frame stores its right edge in
 * job.GridRight, so the public grid can move back up and sit beside it. CheckPrintout runs before
 * a job and either picks the coupon range or returns the message that stops the job.
 */
#include "printing/core/SystemPrintout.h"

#include <algorithm>

#include "printing/core/PrintoutText.h"
#include "printing/core/Rounding.h"

namespace vindra {

namespace {

// The columns of one goal grid from its left edge x0.
struct GridColumns {
    // X0 is the left edge and X1 the start of the first match column after the goal labels. J ends
    // the last match column, where the right-hand labels start, and Right is the outer edge.
    // Quarter is a quarter match width, used to place the home and away halves.
    int X0, X1, MatchWidth, LabelWidth, J, Right, Quarter;
    // Centre of 1-based match column match, e.g. X1=100 and MatchWidth=60 put match 2's centre at
    // 100+60+30=190.
    int Centre(int match) const { return X1 + (match - 1) * MatchWidth + RoundHalfEven(MatchWidth / 2.0); }
};

GridColumns ColumnsFrom(PrintJob& job, int x0, int matchCount) {
    GridColumns c;
    c.X0 = x0;
    // Widths come from sample strings in the current font, so the grid scales with the job's font.
    c.MatchWidth = job.Width(" Match 3 ");
    c.LabelWidth = job.Width(" F ");
    c.X1 = x0 + c.LabelWidth;
    c.J = c.X1 + matchCount * c.MatchWidth;
    c.Right = c.J + c.LabelWidth;
    c.Quarter = RoundHalfEven(c.MatchWidth / 4.0);
    return c;
}

// Rules, title, match headings and goal labels shared by both grids; the
// title is centred by the width of sample.
void DrawGridFrame(PrintJob& job, const GridColumns& c, int matchCount, const std::string& title,
                   const std::string& sample) {
    const int y0 = job.Cursor.Y, lh = job.Page.LineHeight;
    // The heading band ends 2.2 lines down and the grid ends 13.4 lines down. The goal rows start
    // 2.4 lines down, inside that span.
    const int under = y0 + job.Lines(2.2), bottom = y0 + job.Lines(13.4);
    // The top rule spans only the match columns. The label columns begin at the rule under the
    // headings, as the side verticals do.
    job.Rule(c.X1, y0, c.J, y0);
    job.Rule(c.X0, under, c.Right, under);
    job.Rule(c.X0, bottom, c.Right, bottom);
    job.Rule(c.X1, y0, c.X1, bottom);
    for (int m = 1; m <= matchCount; ++m) job.Rule(c.X1 + m * c.MatchWidth, y0, c.X1 + m * c.MatchWidth, bottom);
    job.Rule(c.X0, under, c.X0, bottom);
    job.Rule(c.Right, under, c.Right, bottom);

    // The title is centred over the match columns by sample's width, not its own, so a title of
    // varying length starts at a fixed place.
    job.Text(c.X1 + RoundHalfEven((c.J - c.X1 - job.Width(sample)) / 2.0), y0 - job.Lines(1.2), title);
    const int wH = job.Width("H");
    for (int m = 1; m <= matchCount; ++m) {
        const std::string name = "Match " + Num(m);
        job.Text(c.Centre(m) - RoundHalfEven(job.Width(name) / 2.0), y0 + job.Lines(0.2), name);
        // H (home) sits a quarter width left of the match centre and B (away) a quarter width
        // right of it.
        job.Text(c.Centre(m) - c.Quarter - RoundHalfEven(wH / 2.0), y0 + job.Lines(1.2), "H");
        job.Text(c.Centre(m) + c.Quarter - RoundHalfEven(wH / 2.0), y0 + job.Lines(1.2), "B");
    }
    for (int g = 0; g <= GoalF; ++g) {
        const std::string label = GoalText(g);
        const int w = job.Width(label);
        // Each label is centred in the label width on both sides, e.g. LabelWidth 20 and w 7 give
        // 10 - RoundHalfEven(3.5) = 10 - 4 = 6.
        const int offset = RoundHalfEven(c.LabelWidth / 2.0 - RoundHalfEven(w / 2.0));
        const int y = y0 + job.Lines(2.4) + g * lh;
        job.Text(c.X0 + offset, y, label);
        job.Text(c.J + offset, y, label);
    }
}

// The same row top as DrawGridFrame uses for its goal labels, so marks and shares line up with
// them.
int GoalRowTop(PrintJob& job, int y0, int goal) { return y0 + job.Lines(2.4) + goal * job.Page.LineHeight; }

}  // namespace

PrintoutStart CheckPrintout(const PrintoutChoice& choice, const SystemModel& m) {
    PrintoutStart start;
    // Coupons are asked for but none are built: only the message is set, and Range stays {0, 0}.
    if (choice.Coupons && m.CouponsBuilt == 0) {
        start.Message = "Det finns inga kuponger. Klicka på \"Minska antalet kuponger\".";
        return start;
    }
    if (choice.Coupons) start.Range = {1, m.CouponCount};
    // A part range overrides the coupon range when both are chosen.
    if (choice.PartRange) start.Range = {choice.From, choice.To};
    // A reversed range such as 5 to 3 sets the message but keeps the range.
    if (start.Range.To < start.Range.From)
        start.Message = "Från " + Num(start.Range.From) + " till " + Num(start.Range.To) + "??   Ändra!";
    return start;
}

void PrintHeader(PrintJob& job, const SystemModel& m, const PrintoutTexts& texts) {
    PrintCursor& cur = job.Cursor;
    const int lm = job.Page.LeftMargin;

    const std::string title = texts.SystemName + "   " + texts.PlayDate;
    // The title prints three steps larger, then the printout font is restored before the cursor
    // advances.
    job.Canvas.SetFont(job.Font.Larger(3));
    job.Text(lm + RoundHalfEven((job.Page.PrintableWidth - job.Width(title)) / 2.0), cur.Y, title);
    job.Canvas.SetFont(job.Font);
    cur.Advance();
    cur.Advance();

    std::string game = "Vindra nr " + Num(m.GameNumber) + "   Insats:" + Num(m.Stake);
    if (m.SelectedDraw > 0) game += "   Spelstopp: " + texts.DrawClose;
    cur.PrintLine(game);
    // An unreduced system gets one size line; a reduced one gets the unreduced size plus the
    // reduced row count.
    if (m.RowsReduced == 0) {
        cur.PrintLine("Systemets storlek: " + Num(m.RowCount) + " rader     Inom ramen: " + Num(m.FullSystemSize) +
                      " rader");
    } else {
        cur.PrintLine("Oreducerat: " + Num(m.RowCount) + " rader     Inom ramen: " + Num(m.FullSystemSize) + " rader");
        cur.PrintLine("Reducerat till " + Num(m.ReducedRowCount) + " rader");
    }
    cur.BlankLine();

    for (int mt = 1; mt <= m.MatchCount; ++mt) {
        const std::string& caption = texts.MatchNames[mt];
        // Names still at their default caption "Match n" are skipped; only renamed matches are
        // listed.
        if (caption == "Match " + Num(mt)) continue;
        job.Canvas.SetFont(job.Font.Larger(2));
        job.Text(lm, cur.Y, Num(mt) + ". " + caption);
        job.Canvas.SetFont(job.Font);
        // The larger font needs 1.2 lines of height, but LineNo still counts the name as one line.
        cur.Y += job.Lines(1.2);
        cur.LineNo += 1;
    }
    cur.BlankLine();
    cur.BlankLine();
}

void PrintSystemFrame(PrintJob& job, const SystemModel& m) {
    const int mc = m.MatchCount;
    const GridColumns c = ColumnsFrom(job, job.Page.LeftMargin, mc);
    const int y0 = job.Cursor.Y;
    job.Pen = job.Page.GridPen();
    DrawGridFrame(job, c, mc, "Systemramen", "Systemramen");
    // t runs over the teams 1..2*mc, with match = (t+1)/2, so t=3 and t=4 are match 2. Odd t is
    // home, at centre minus Quarter; even t is away, at centre plus Quarter.
    for (int t = 1; t <= 2 * mc; ++t) {
        const int match = (t + 1) / 2;
        const int centre = t % 2 ? c.Centre(match) - c.Quarter : c.Centre(match) + c.Quarter;
        for (int g = 0; g <= GoalF; ++g) {
            const int k = m.GoalMarks[t][g];
            // Only marks 1 to 4 are printed, each as the goal text followed by LetterTexts[k].
            if (k < 1 || k > 4) continue;
            // Every mark is centred by the width of "3" plus its letter, so marks on different
            // goals line up.
            const int wk = job.Width(std::string("3") + LetterTexts[k]);
            job.Text(centre - RoundHalfEven(wk / 2.0), GoalRowTop(job, y0, g), GoalText(g) + LetterTexts[k]);
        }
    }
    job.GridRight = c.Right;
    // Fourteen lines clears the 13.4-line grid.
    job.Cursor.MoveLines(14);
}

void PrintPublicGrid(PrintJob& job, const SystemModel& m, bool besideFrame) {
    const int mc = m.MatchCount;
    int x0 = job.Page.LeftMargin;
    // The grid goes beside the frame only when a frame has set GridRight. The cursor moves back up
    // the frame's 14 lines, and x0 starts a gap of width "mm" past the frame.
    if (besideFrame && job.GridRight) {
        job.Cursor.MoveLines(-14);
        x0 = *job.GridRight + job.Width("mm");
    }
    const GridColumns c = ColumnsFrom(job, x0, mc);
    const int y0 = job.Cursor.Y;
    job.Pen = job.Page.GridPen();
    // A fixed-format sample centres the title the same way whatever the fetch time text is.
    DrawGridFrame(job, c, mc, "Folkets tips [%] " + m.DistributionFetchedAt, "Folkets tips [%] 2007-07-29 23:44");
    const int half = RoundHalfEven(c.MatchWidth / 2.0);
    // half is one team's half of a match column, and pad insets the numbers from that half's right
    // edge.
    const int pad = RoundHalfEven((half - job.Width("3A")) / 2.0);
    for (int t = 1; t <= 2 * mc; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            const int share = m.PublicDistribution[t][g];
            if (share == 0) continue;
            const std::string text = Num(share);
            // Share numbers are right-aligned in team t's half column, whose right edge is X1 +
            // t*half. For example, half 30 and pad 5 end team 1's numbers at X1+25.
            job.Text(c.X1 + t * half - pad - job.Width(text), GoalRowTop(job, y0, g), text);
        }
    job.GridRight = c.Right;
    job.Cursor.MoveLines(14);
}

std::string CouponTemplate(int matchCount) {
    // Three matches give " 0 0   0 0   0 0 ".
    std::string s = " 0 0";
    for (int mt = 2; mt <= matchCount; ++mt) s += "   0 0";
    return s + " ";
}

void PrintCoupons(PrintJob& job, const SystemModel& m, PrintoutRange range) {
    PrintCursor& cur = job.Cursor;
    const int mc = m.MatchCount, lh = job.Page.LineHeight;
    cur.BlankLine();

    // The highest goal marked on any team sets the height of every coupon box.
    int highest = 0;
    for (int t = 1; t <= 2 * mc; ++t)
        for (int g = 0; g <= GoalF; ++g)
            if (m.GoalMarks[t][g] != 0) highest = std::max(highest, g);

    const int w = job.Width(CouponTemplate(mc));
    // Coupons per row are the printable width over 1.2 template widths, at least one. For example,
    // width 1000 and w 200 give Truncate(1000/240) = 4.
    const int perRow = w > 0 ? std::max(1, Truncate(job.Page.PrintableWidth / (1.2 * w))) : 1;
    // Only coupons of the system: records past CouponCount hold stale masks.
    const int from = std::max(range.From, 1);
    const int to = std::min(range.To, static_cast<int>(m.CouponCount));

    const int blank = job.Width(" "), pair = job.Width("0 "), gap = job.Width("0   ");
    // Index of the column whose left edge right-aligns the row count: 4 for two matches, 6 for
    // three, 7 otherwise.
    const int coveredTeam = mc == 2 ? 4 : mc == 3 ? 6 : 7;
    for (int n = from; n <= to; ++n) {
        // Asks the cursor for room for a whole coupon, highest+4 lines, before drawing it.
        cur.Need(highest + 4);
        // Horizontal slot from the coupon's place in its row, (n-1) % perRow, with a step of 1.2
        // template widths.
        const int x = Truncate(job.Page.LeftMargin + 1.2 * w * ((n - 1) % perRow));
        const int y = cur.Y;
        // The box runs from a quarter line above the title to highest+2 lines below it: the title
        // row plus goal rows 0..highest.
        const int top = y - Truncate(0.25 * lh), bottom = y + (highest + 2) * lh;
        const int underTitle = y + Truncate(0.9 * lh);
        job.Rule(x, top, x, bottom);
        job.Rule(x, bottom, x + w, bottom);
        job.Rule(x + w, bottom, x + w, top);
        job.Rule(x, top, x + w, top);
        job.Rule(x, underTitle, x + w, underTitle);
        const std::string title = "Kup. " + Num(n);
        job.Text(x + Truncate((w - job.Width(title)) / 2.0), y - Truncate(0.1 * lh), title);

        job.Pen = job.Page.ThinPen();
        // Thin dividers between matches, e.g. three matches put them at w/3 and 2w/3.
        for (int k = 1; k < mc; ++k) {
            const int sx = x + RoundHalfEven(static_cast<double>(k) * w / mc);
            job.Rule(sx, underTitle, sx, bottom);
        }
        job.Pen = job.Page.ThickPen();

        int column[9] = {};
        column[1] = x + blank;
        // column[1] is one blank in. Each even team steps one "0 " further, and each odd team,
        // which starts the next match, steps a "0   " further, matching the template's spacing.
        for (int t = 2; t <= 8; ++t) column[t] = column[t - 1] + (t % 2 == 0 ? pair : gap);
        const CouponRecord& coupon = m.Coupons[n];
        for (int t = 1; t <= 2 * mc; ++t)
            for (int g = 0; g <= highest; ++g)
                if (coupon.TeamMask[t] & (1 << g)) job.Text(column[t], y + (g + 1) * lh, GoalText(g));
        const std::string covered = Num(coupon.RowsCovered) + " r";
        job.Text(column[coveredTeam] - job.Width(covered), bottom + Truncate(0.2 * lh), covered);

        // The cursor moves down only after the last coupon of a full row, and not after the final
        // coupon. The MoveLines after the loop then clears the last row.
        if (n % perRow == 0 && n < to) cur.MoveLines(highest + 4);
    }
    cur.MoveLines(highest + 3);
}

void PrintNotes(PrintJob& job, const NotesForPrint& notes) {
    PrintCursor& cur = job.Cursor;
    // The extra margin is converted from millimetres with the horizontal pixels per millimetre.
    const int x = job.Page.LeftMargin + RoundHalfEven(notes.ExtraMarginMm * job.Page.PxPerMmH);
    job.Canvas.SetFont(notes.Font);
    const int n = static_cast<int>(notes.Lines.size());
    cur.BlankLine();
    // Line height of the notes' own font, at least 1 pixel, so the room sum below never divides by
    // zero.
    const int notesLine = std::max(1, LineHeightOf(FontPixels(notes.Font.Points(), job.Page.PxPerMmV)));
    // The cursor's room is converted from printout lines to notes lines, e.g. Room 10, LineHeight
    // 20 and notesLine 25 give 8. Notes that don't all fit start on a new page.
    const int room = RoundHalfEven(static_cast<double>(cur.Room()) * job.Page.LineHeight / notesLine);
    if (n > room) cur.NewPage();
    // A line that would pass the bottom margin begins a new page.
    const int pageEnd = job.Page.PageHeight - job.Page.TopMargin;
    for (const std::string& line : notes.Lines) {
        // A line already at the top margin is always printed, so a line taller than the page
        // cannot force endless new pages. The bottom limit assumes a margin equal to the top one.
        if (cur.Y + notesLine > pageEnd && cur.Y > job.Page.TopMargin) cur.NewPage();
        job.Text(x, cur.Y, line);
        cur.Y += notesLine;
    }
    job.Canvas.SetFont(job.Font);
}

void PrintSystem(PrintJob& job, const SystemModel& m, const PrintoutTexts& texts, const PrintoutChoice& choice,
                 PrintoutRange range, const NotesForPrint& notes) {
    // Font, pen and cursor are set here because the sections expect to start from the printout's
    // font, the thick pen and the top margin.
    job.Canvas.SetFont(job.Font);
    job.Pen = job.Page.ThickPen();
    job.Cursor.Y = job.Page.TopMargin;
    job.Cursor.LineNo = 1;
    PrintHeader(job, m, texts);
    if (choice.Frame) PrintSystemFrame(job, m);
    if (choice.Public) PrintPublicGrid(job, m, choice.Frame);
    PrintConditionSections(job, m, choice.Conditions, texts.Teams);
    if (choice.Coupons) PrintCoupons(job, m, range);
    if (choice.Notes) PrintNotes(job, notes);
    // Sections change the font and pen; the font is set back for whatever prints next.
    job.Canvas.SetFont(job.Font);
}

}  // namespace vindra
