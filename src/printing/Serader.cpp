#include "printing/Serader.h"

#include <algorithm>
#include <charconv>

#include "model/OwnRowsFile.h"
#include "platform/Colors.h"
#include "platform/Layout.h"
#include "platform/QtServices.h"

namespace vindra {

namespace {

FormStyle ListStyle() {
    FormStyle s;
    s.Color = colors::Silver;
    s.Placement = FormPlacement::MainFormCenter;
    s.MinimizeBox = false;
    return s;
}

char GoalChar(int goal) { return goal >= GoalF ? 'F' : static_cast<char>('0' + goal); }

// RowListLine written at the end of text, so that a whole list is built in
// one string without a string per line.
void AppendRowListLine(std::string& text, int number, const Row& row, int matchCount) {
    char digits[12];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    const auto count = static_cast<std::size_t>(written.ptr - digits);
    if (count < 5) text.append(5 - count, ' ');
    text.append(digits, count);
    text += ".   ";
    for (int match = 1; match <= matchCount; ++match) {
        if (match > 1) text += "    ";
        text += GoalChar(row[2 * match - 1]);
        text += '-';
        text += GoalChar(row[2 * match]);
    }
}

}  // namespace

std::string RowListLine(int number, const Row& row, int matchCount) {
    std::string line;
    AppendRowListLine(line, number, row, matchCount);
    return line;
}

std::string RowListText(const SystemModel& m, int first, int last, std::string buffer) {
    const RowSet set = CurrentRowSet(m);
    const int n = std::clamp<int>(set.Count, 0, MaxRows);
    // Only rows of the set are listed, whatever the range asks for.
    const int a = std::max(first, 1);
    const int b = std::min(last, n);
    const int matchCount = std::clamp<int>(m.MatchCount, 2, 4);

    std::string text = std::move(buffer);
    text.clear();
    if (b >= a) text.reserve(static_cast<std::size_t>(b - a + 1) * (11 + 7 * matchCount) + 40);
    if (m.RowCount == 0 && m.ReducedRowCount == 0) text += "Det finns inga rader.\n";
    if (m.RowsReduced != 1) text += "Ej reducerat\n";
    // The empty line under the heading; every row line starts on a line of its own.
    for (int r = a; r <= b; ++r) {
        text += '\n';
        AppendRowListLine(text, r, set.Rows[r], matchCount);
    }
    return text;
}

TSerad::TSerad(AppContext& ctx) : Form("Serad", "Raderna", 248, 492, ListStyle()), ctx_(ctx) {
    BuildControls(this, {
                            {ControlKind::Label, "Label1", 8, 12, 70, 14, "Visa raderna"},
                            ControlSpec{&SE1, "SE1", 78, 8, 66, 21}.Range(1, 1, 1),
                            {ControlKind::Label, "Label2", 148, 10, 8, 14, "_"},
                            ControlSpec{&SE2, "SE2", 158, 8, 66, 21}.Range(1, 1, 1),
                            {&Button1, "Button1", 78, 36, 75, 25, "Visa"},
                        });
    // A list of up to 200,000 lines: a memo that draws only the lines in view.
    Memo1 = new LineMemo(this, "Memo1", 8, 68, 232, 416);
    Memo1->setFont(ToQFont(FontDescription{.Name = "Arial", .PixelSize = 12}));

    OnActivate = [this] { FormActivate(); };
    Button1->OnClick = [this] { Button1Click(); };
}

void TSerad::FormActivate() {
    SE1->SetValue(1);
    const int n = std::clamp<int>(CurrentRowSet(ctx_.Model).Count, 0, MaxRows);
    // A range needs at least one number; with no rows "Visa" lists none.
    SE1->SetRange(1, std::max(n, 1));
    SE2->SetRange(1, std::max(n, 1));
    SE2->SetValue(n);
    FillList(1, n);
}

void TSerad::Button1Click() { FillList(SE1->Value(), SE2->Value()); }

void TSerad::FillList(int first, int last) { Memo1->SetText(RowListText(ctx_.Model, first, last, Memo1->TakeText())); }

}  // namespace vindra
