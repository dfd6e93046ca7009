#pragma once
// The result-check window "Rätta": the score per team, typed or fetched from
// the operator, the locks of finished matches, and the outputs of a check
// (the winning row, the coupon that holds it, the rows that can still win
// with more goals and the ten nearest of them).

#include <memory>
#include <string>

#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class HttpClient;
struct ResultCheckState;

class TRett : public Form {
public:
    explicit TRett(AppContext& ctx);
    ~TRett() override;

    // Hides every output of a check and of a fetch.
    void HideCheckResults();
    // Blanks the ten rows of result labels (their visibility is kept).
    void ClearCheckRows();
    // Before a system file is loaded: the fetched result's texts hidden, the
    // check rows blank, every score 0.
    void ClearBeforeSystemLoad();
    // The caption of LMatch<m>, m = 1..4.
    void ShowMatchName(int m, const QString& name);

    void Button1Click();   // "Rätta"
    void Button2Click();   // "Tillbaka"
    void Button4Click();   // "Hämta resultat"
    void KnrknappClick();  // "Visa kupongnr"
    void FormActivate();
    // Shows the columns, cells and frame lines of the live matches only.
    void LayoutCheckColumns();
    // Reads DrawResultText into the scores, headings and labels. An answer of
    // another match count, or one that cannot be read whole, changes nothing.
    void ParseDrawResult();

    Button* Button4 = nullptr;          // "Hämta resultat"
    Button* Button1 = nullptr;          // "Rätta"
    Button* Button2 = nullptr;          // "Tillbaka"
    Label* Lsvarsalternativ = nullptr;  // "Slutresultat" or "Liveresultat"
    Label* Aktuelltodds = nullptr;
    Label* LSpelstopp = nullptr;
    Table<Label*, 1, 4> LMatch{};
    Table<vindra::SpinEdit*, 1, 8> SpinEdit{};  // SpinEdit1..SpinEdit8: goals of team 1..8
    Table<Label*, 1, 4> Dash{};                 // "_" of match m: Label3, Label6, Label7, Label2
    Table<CheckBox*, 1, 4> CBLas{};             // "Lås resultat" of match m
    Label* LVinst = nullptr;                    // "Raden finns"
    Button* Knrknapp = nullptr;                 // "Visa kupongnr"
    Label* LVinstkupnr = nullptr;
    Label* Lflermal = nullptr;
    Table<Table<Label*, 1, 8>, 1, 10> LR{};  // [list line 1..10][team 1..8]

    // The frame: for match count n = 2..4 the horizontal lines of that width
    // (the heading block's top and bottom, the list's top and bottom), and
    // the vertical lines at the column edges j = 0..4 (x = 84 + 132 j) of the
    // heading block and of the list.
    Table<Table<Shape*, 1, 4>, 2, 4> FrameLines{};
    Table<Shape*, 0, 4> HeadingEdge{};
    Table<Shape*, 0, 4> ListEdge{};

    // The last answer of the draw service, kept until the next fetch, and
    // whether it is the final result (1) or the live forecast (0).
    std::string DrawResultText;
    Byte ResultIsFinal = 0;

    // IdHTTP2: the window's own HTTPS client; null when the context makes
    // no clients.
    HttpClient* Client() { return IdHTTP2.get(); }

private:
    void CreateControls();
    void ConnectHandlers();

    AppContext& ctx_;
    std::unique_ptr<HttpClient> IdHTTP2;
    std::unique_ptr<ResultCheckState> check_;
};

}  // namespace vindra
