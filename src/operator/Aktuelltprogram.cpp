// The draw programme: its layout, the fetch of the draw list and the
// choice of a row. What a choice does to the rest of the system is in
// DrawSelection.cpp.

#include "operator/Aktuelltprogram.h"

#include <QMouseEvent>
#include <optional>
#include <string>
#include <vector>

#include "context/OperatorFetch.h"
#include "context/Palette.h"
#include "model/SystemModel.h"
#include "operator/core/DrawList.h"
#include "operator/core/OperatorRequests.h"
#include "platform/HttpClient.h"
#include "platform/Layout.h"
#include "platform/Text.h"

namespace vindra {

namespace {

// Status texts for LStatus. The first shows while the request runs; the second shows when it
// cannot be sent, fails, or brings no draws.
const char* const Fetching = "Hämtar spelprogram. Vänta.";
const char* const FetchFailed = "Hämtningen misslyckades.";

// Row n's labels start at FirstRowTop + (n - 1) * RowStep, just below the 28-pixel headings at 58.
// RowHeight is one less than RowStep, so a one-pixel strip of the maroon panel shows between rows.
// Row 10 ends at 88 + 9 * 16 + 15 = 247, inside the panel, whose bottom is at 250.
constexpr int FirstRowTop = 88;
constexpr int RowStep = 16;
constexpr int RowHeight = 15;

// The columns: left edge and width. "Vindra" and "Öppnar" in bold keep a
// few pixels from their column's rules; match 1 and the sport give them room.
struct Column {
    int Left, Width;
};
// Each column starts two pixels after the previous one ends (NrColumn ends at 52, match 1 starts
// at 54), leaving maroon rules between cells. Entry 0 of MatchColumn is unused, so the index
// equals the match number.
constexpr Column NrColumn{8, 44};
constexpr Column MatchColumn[5] = {{0, 0}, {54, 144}, {200, 150}, {352, 150}, {504, 150}};
constexpr Column TurnoverColumn{656, 96};
constexpr int TurnoverWidth = 72;  // the label; the rest of the column is its blank cell
constexpr Column CloseColumn{754, 118};
constexpr Column SportColumn{874, 56};
constexpr Column OpenColumn{932, 49};

}  // namespace

// The HTTP client is made first. Handlers are wired only after CreateControls has filled every
// label pointer they capture. FormCreate then fills the table from whatever draw list the model
// already holds.
TSpelprogram::TSpelprogram(AppContext& ctx)
    : Form("Spelprogram", "Spelprogram", 989, 256,
           FormStyle{
               .Color = palette::MainBackground, .Placement = FormPlacement::MainFormCenter, .MinimizeBox = false}),
      ctx_(ctx) {
    // Without an HTTP factory, client_ stays null and Client() returns null; the fetch is still
    // called with that null client.
    if (ctx_.Http) {
        client_ = ctx_.Http->Create();
        client_->SetHeader("Accept", "text/html, */*");
    }
    CreateControls();
    ConnectHandlers();
    OnActivate = [this] { FormActivate(); };
    FormCreate();
}

TSpelprogram::~TSpelprogram() = default;

// Builds the buttons, the status line and the headings, then the rows from one template. The close
// heading is split at 72 pixels into a date part and a time part beneath the shared "Spelstopp"
// label.
void TSpelprogram::CreateControls() {
    const QColor white = colors::White;
    BuildControls(
        this,
        {
            {&Button1, "Button1", 8, 8, 177, 25, "Hämta aktuellt spelprogram"},
            {&Button2, "Button2", 191, 8, 75, 25, "Tillbaka"},
            {&Button4, "Button4", 272, 8, 185, 25, "Om hämtningen inte fungerar"},
            ControlSpec{&LStatus, "LStatus", 472, 13, 300, 16}.Bold(),
            {ControlKind::Label, "Label1", 8, 38, 420, 15, "Klicka eller dubbelklicka i en rad för att välja spel."},
            // The table: a maroon panel, white headings, ten rows of white labels.
            ControlSpec{ControlKind::Panel, "Panel1", 6, 56, 977, 194}.Fill(colors::Maroon),
            ControlSpec{ControlKind::Label, "Label2", NrColumn.Left, 58, NrColumn.Width, 28, "Vindra\nnr"}
                .Fill(white)
                .Bold()
                .Centre(),
            ControlSpec{ControlKind::Label, "Label3", MatchColumn[1].Left, 58, MatchColumn[1].Width, 28, "Match 1"}
                .Fill(white)
                .Bold()
                .Centre(),
            ControlSpec{ControlKind::Label, "Label4", MatchColumn[2].Left, 58, MatchColumn[2].Width, 28, "Match 2"}
                .Fill(white)
                .Bold()
                .Centre(),
            ControlSpec{ControlKind::Label, "Label5", MatchColumn[3].Left, 58, MatchColumn[3].Width, 28, "Match 3"}
                .Fill(white)
                .Bold()
                .Centre(),
            ControlSpec{ControlKind::Label, "Label6", MatchColumn[4].Left, 58, MatchColumn[4].Width, 28, "Match 4"}
                .Fill(white)
                .Bold()
                .Centre(),
            ControlSpec{ControlKind::Label, "Label7", TurnoverColumn.Left, 58, TurnoverColumn.Width, 28, "Omsättning"}
                .Fill(white)
                .Bold()
                .Centre(),
            ControlSpec{ControlKind::Label, "Label8", CloseColumn.Left, 58, CloseColumn.Width, 14, "Spelstopp"}
                .Fill(white)
                .Bold()
                .Centre(),
            ControlSpec{ControlKind::Label, "Label9", CloseColumn.Left, 72, 72, 14, "datum"}
                .Fill(white)
                .Bold()
                .Centre(),
            ControlSpec{ControlKind::Label, "Label10", CloseColumn.Left + 72, 72, CloseColumn.Width - 72, 14, "tid"}
                .Fill(white)
                .Bold()
                .Centre(),
            ControlSpec{ControlKind::Label, "Label11", SportColumn.Left, 58, SportColumn.Width, 28, "Sport"}
                .Fill(white)
                .Bold()
                .Centre(),
            ControlSpec{ControlKind::Label, "Label12", OpenColumn.Left, 58, OpenColumn.Width, 28, "Öppnar\ndag"}
                .Fill(white)
                .Bold()
                .Centre(),
        });

    // One row, "%1" its number; the blank cell first, so oms<N> lies on it.
    const std::vector<ControlSpec> row = {
        ControlSpec{ControlKind::Label, "omsCell%1", TurnoverColumn.Left, FirstRowTop, TurnoverColumn.Width, RowHeight}
            .Fill(white),
        ControlSpec{ControlKind::Label, "LNr%1", NrColumn.Left, FirstRowTop, NrColumn.Width, RowHeight}
            .Fill(white)
            .Centre(),
        ControlSpec{ControlKind::Label, "LM1%1", MatchColumn[1].Left, FirstRowTop, MatchColumn[1].Width, RowHeight}
            .Fill(white)
            .Indent(2),
        ControlSpec{ControlKind::Label, "LM2%1", MatchColumn[2].Left, FirstRowTop, MatchColumn[2].Width, RowHeight}
            .Fill(white)
            .Indent(2),
        ControlSpec{ControlKind::Label, "LM3%1", MatchColumn[3].Left, FirstRowTop, MatchColumn[3].Width, RowHeight}
            .Fill(white)
            .Indent(2),
        ControlSpec{ControlKind::Label, "LM4%1", MatchColumn[4].Left, FirstRowTop, MatchColumn[4].Width, RowHeight}
            .Fill(white)
            .Indent(2),
        ControlSpec{ControlKind::Label, "oms%1", TurnoverColumn.Left, FirstRowTop, TurnoverWidth, RowHeight}
            .Fill(white)
            .Indent(2),
        ControlSpec{ControlKind::Label, "Lss%1", CloseColumn.Left, FirstRowTop, CloseColumn.Width, RowHeight}
            .Fill(white)
            .Indent(2),
        ControlSpec{ControlKind::Label, "LSport%1", SportColumn.Left, FirstRowTop, SportColumn.Width, RowHeight}
            .Fill(white)
            .Indent(2),
        ControlSpec{ControlKind::Label, "Lstart%1", OpenColumn.Left, FirstRowTop, OpenColumn.Width, RowHeight}
            .Fill(white)
            .Centre(),
    };
    // Each row is the template shifted down (n - 1) * RowStep pixels, with %1 replaced by n, so
    // row 3 sits at 88 + 32 = 120. The widgets come back in template order, and the indices below
    // rely on it: 0 is the blank cell, 1 the number, 2 to 5 matches 1 to 4, then turnover, close,
    // sport and opening day.
    for (int n = 1; n <= MaxDraws; ++n) {
        const std::vector<QWidget*> made = BuildControls(this, row, {0, (n - 1) * RowStep, n});
        auto label = [&made](std::size_t i) { return static_cast<Label*>(made[i]); };
        omsCell[n] = label(0);
        LNr[n] = label(1);
        // Match m is template entry 1 + m, so match 4 is at index 5. The four match labels must
        // therefore follow LNr in the template in order.
        for (int m = 1; m <= MaxMatches; ++m) LM[m][n] = label(1 + static_cast<std::size_t>(m));
        oms[n] = label(6);
        Lss[n] = label(7);
        LSport[n] = label(8);
        Lstart[n] = label(9);
    }
}

// The order is fixed with the blank cell last, so callers that skip it compare against omsCell[n].
std::vector<Label*> TSpelprogram::RowControls(int n) const {
    return {LNr[n], LM[1][n], LM[2][n], LM[3][n], LM[4][n], oms[n], Lss[n], LSport[n], Lstart[n], omsCell[n]};
}

void TSpelprogram::ConnectHandlers() {
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    for (int n = 1; n <= MaxDraws; ++n) {
        // Every label of a row chooses that row on a single click, the blank cell included.
        for (Label* l : RowControls(n)) l->OnClick = [this, n] { LNrClick(n); };
        // The nine labels also take a double-click; the blank cell does not.
        for (Label* l : RowControls(n))
            if (l != omsCell[n]) l->installEventFilter(this);
    }
}

// Only labels get special handling here; any other object goes straight to the base filter.
bool TSpelprogram::eventFilter(QObject* watched, QEvent* event) {
    auto* label = dynamic_cast<Label*>(watched);
    if (!label) return Form::eventFilter(watched, event);
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    // A left double-click chooses and closes by the row that holds the label. It returns true even
    // when no row holds the label, so the label never receives the double-click.
    if (event->type() == QEvent::MouseButtonDblClick && mouse && mouse->button() == Qt::LeftButton) {
        // The first click of the pair has chosen the row already; the
        // second one is the double-click, not another click.
        swallowRelease_ = label;
        for (int n = 1; n <= MaxDraws; ++n)
            for (Label* l : RowControls(n))
                if (l == label) {
                    LNrDblClick(n);
                    return true;
                }
        return true;
    }
    // The release that ends the double-click is consumed once and the marker cleared, so it does
    // not reach the label as one more click. Every other release passes on.
    if (event->type() == QEvent::MouseButtonRelease && swallowRelease_ == label) {
        swallowRelease_ = nullptr;
        return true;
    }
    return Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------- Events

void TSpelprogram::FormCreate() { ShowDrawList(); }

// Runs on every activation, so a status message does not outlast the window being left and
// reopened.
void TSpelprogram::FormActivate() { LStatus->SetCaption(QString()); }

void TSpelprogram::Button2Click() { CloseForm(); }

// Goes through the actions to the folder-rights help; InfoInl opens the same window.
void TSpelprogram::Button4Click() { ctx_.Actions->Show(WindowId::Admin); }

// ---------------------------------------------------------------- Fetch

void TSpelprogram::Button1Click() {
    SystemModel& m = ctx_.Model;
    // The tables and the rows on screen stay as they were when nothing came.
    auto failed = [this] { LStatus->SetCaption(QString::fromUtf8(FetchFailed)); };
    const std::optional<OperatorAnswer> answer =
        FetchFromOperator(ctx_, client_.get(),
                          {
                              .Address = DrawListUrl,
                              .AnswerLimit = DrawListAnswerLimit,
                              .Failure = FetchFailure::ShowItsText,
                              .BeforeRequest =
                                  [&] {
                                      LStatus->SetCaption(QString::fromUtf8(Fetching));
                                      LStatus->repaint();  // the request blocks the window until it ends
                                      // The count and the chosen draw are zeroed before sending. A
                                      // request that fails or brings no draws therefore leaves the
                                      // model with no draw list and no draw chosen.
                                      m.DrawListCount = 0;
                                      m.SelectedDraw = 0;
                                  },
                              .NotSent = failed,
                              .Failed = failed,
                          });
    if (!answer) return;

    // An answer that yields no draws changes only the status. Seven draws, for example, fill rows
    // 1 to 7, give rows 8 to 10 empty entries that blank their labels, and set the count to 7.
    const std::vector<DrawEntry> draws = CutDrawList(answer->Body);
    if (!draws.empty()) {
        m.DistributionFetched = 1;
        // Every row goes back to white, because the rows now hold new draws and none is chosen.
        HighlightRow(0);
        for (int n = 1; n <= MaxDraws; ++n)
            m.DrawList[n] = n <= static_cast<int>(draws.size()) ? draws[static_cast<std::size_t>(n - 1)] : DrawEntry{};
        m.DrawListCount = static_cast<Integer>(draws.size());
        ShowDrawList();
    }
    LStatus->SetCaption(draws.empty() ? QString::fromUtf8(FetchFailed) : QString());
}

// Writes every row, empty entries included, so rows beyond the count show blank labels instead of
// an older list.
void TSpelprogram::ShowDrawList() {
    const SystemModel& m = ctx_.Model;
    for (int n = 1; n <= MaxDraws; ++n) {
        const DrawEntry& d = m.DrawList[n];
        LNr[n]->SetCaption(Utf8(d.GameNumberText));
        for (int k = 1; k <= 4; ++k) LM[k][n]->SetCaption(Utf8(d.MatchName[k]));
        oms[n]->SetCaption(Utf8(d.Turnover));
        Lss[n]->SetCaption(Utf8(d.CloseText));
        LSport[n]->SetCaption(Utf8(d.Sport));
        Lstart[n]->SetCaption(Utf8(d.OpenDay));
    }
}

// The blank cell is coloured with its row, so the whole turnover cell turns yellow, not just the
// label on it.
void TSpelprogram::HighlightRow(int chosen) {
    for (int n = 1; n <= MaxDraws; ++n)
        for (Label* l : RowControls(n)) l->SetColor(n == chosen ? colors::Yellow : colors::White);
}

// ---------------------------------------------------------------- Choice

void TSpelprogram::LNrClick(int n) { ctx_.Actions->ChooseDraw(n); }

// Makes the same choice as a single click, then closes the window.
void TSpelprogram::LNrDblClick(int n) {
    ctx_.Actions->ChooseDraw(n);
    CloseForm();
}

}  // namespace vindra
