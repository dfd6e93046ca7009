#pragma once
// The draw programme "Spelprogram": fetches the operator's current draws,
// shows at most ten of them as a table, and makes the draw the player clicks
// the draw of the system.

#include <memory>

#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class HttpClient;

class TSpelprogram : public Form {
public:
    explicit TSpelprogram(AppContext& ctx);
    ~TSpelprogram() override;

    Label* LStatus = nullptr;
    Button* Button1 = nullptr;  // "Hämta aktuellt spelprogram"
    Button* Button2 = nullptr;  // "Tillbaka"
    Button* Button4 = nullptr;  // "Om hämtningen inte fungerar"

    // Row N = 1..10 of the table.
    Table<Label*, 1, 10> LNr{};              // game number
    Table<Table<Label*, 1, 10>, 1, 4> LM{};  // LM<m><N>: name of match m
    Table<Label*, 1, 10> oms{};              // turnover
    Table<Label*, 1, 10> Lss{};              // close date and time
    Table<Label*, 1, 10> LSport{};
    Table<Label*, 1, 10> Lstart{};   // opening day
    Table<Label*, 1, 10> omsCell{};  // the blank cell behind oms<N>

    void Button1Click();
    void LNrClick(int n);     // choose draw n
    void LNrDblClick(int n);  // choose draw n, then close
    void Button2Click();
    void Button4Click();
    void FormCreate();
    void FormActivate();

    // Every row label from the draw list tables.
    void ShowDrawList();
    // Every row white, row n (1..10) yellow; 0 leaves every row white.
    void HighlightRow(int n);

    // The window's HTTPS client, shared with the public distribution's
    // request; null when the context makes no clients.
    HttpClient* Client() { return client_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();
    // The nine labels of row n, then its blank cell.
    std::vector<Label*> RowControls(int n) const;

    AppContext& ctx_;
    std::unique_ptr<HttpClient> client_;
    Label* swallowRelease_ = nullptr;  // the label whose double-click was just taken
};

}  // namespace vindra
