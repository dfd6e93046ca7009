#pragma once
// The main window: the goal grid with its rank letters, the quick
// conditions, the eight "aktiv" switches, the row counts, the count selector
// for two, three or four matches, the limit edits and the buttons that open
// every other window.
//
// Every control carries its designed name as its member and object name.
// Families are tables indexed as their names read: S[t][g][k] is S<t><g><k>
// (team 1..8, goal 0..10 with 10 for F, letter 1..4), K[t][g] is K<t><g>.

#include <functional>
#include <memory>
#include <vector>

#include "context/AppContext.h"
#include "context/ConditionGroup.h"
#include "model/SystemModel.h"
#include "model/Table.h"
#include "platform/Controls.h"
#include "platform/Layout.h"
#include "platform/Services.h"

namespace vindra {

class HttpClient;
struct LoadedEditTexts;
struct RowCountTexts;
struct SavedControls;

class TVindra : public Form {
public:
    explicit TVindra(AppContext& ctx);
    ~TVindra() override;

    // ---- Buttons ----
    Button *Button7 = nullptr, *Button21 = nullptr, *Button3 = nullptr, *Button18 = nullptr, *Button8 = nullptr,
           *Button17 = nullptr, *Button13 = nullptr;
    Button *Knappreducera = nullptr, *Knappraderna = nullptr, *KnappSeKup = nullptr, *Knappkup = nullptr,
           *Knappkopior = nullptr, *KnappMinskaKup = nullptr, *Knappreg = nullptr, *Button5 = nullptr;
    Button *Button32 = nullptr, *Button20 = nullptr, *Button10 = nullptr, *Button14 = nullptr, *Button2 = nullptr,
           *Button1 = nullptr, *Button11 = nullptr, *Button23 = nullptr;
    Button *Button22 = nullptr, *Button30 = nullptr, *Button28 = nullptr, *ButtonTkn = nullptr, *ButtonMal = nullptr,
           *ButtonMalsk = nullptr, *Button12 = nullptr, *Button16 = nullptr, *Button4 = nullptr;
    // Never shown, or placed below the client area.
    Button *Button9 = nullptr, *Button19 = nullptr, *KnappHKryss = nullptr, *Knappdelsystem = nullptr,
           *Button15 = nullptr, *CKnapp = nullptr;

    // ---- Edits ----
    Edit *ESystemnamn = nullptr, *ESpeldatum = nullptr, *EVindranr = nullptr, *EInsats = nullptr;
    Edit *EMinmal = nullptr, *EMaxmal = nullptr, *EMinmalH = nullptr, *EMaxmalH = nullptr, *EMinmalB = nullptr,
         *EMaxmalB = nullptr;

    // ---- Counts, titles, badges ----
    Label *LAntalkuponger = nullptr, *LRam = nullptr, *LOreduc = nullptr, *LSystem = nullptr;
    Table<Label*, 1, 4> LMatch{};  // LMatch1..LMatch4
    Label* LHemtad = nullptr;
    Label* Labelrader = nullptr;  // hidden; written only by a system load
    Label *LNMatchvillkor = nullptr, *LNLagvillkor = nullptr, *LNMalvillkor = nullptr, *LNABCDVillkor = nullptr;
    Label* StatusBar1 = nullptr;

    // ---- Count selector ----
    Table<Shape*, 2, 4> Ring{};    // Ring2..Ring4
    Table<Label*, 2, 4> Siffra{};  // Siffra2..Siffra4

    // ---- The eight "aktiv" switches ----
    CheckBox *CBMarkering = nullptr, *CBMvlk = nullptr, *CBlagvlk = nullptr, *CBMalsk = nullptr, *CBADvlk = nullptr,
             *CBSperr = nullptr, *CBPoeng = nullptr, *CBNr = nullptr;

    // ---- Goal grid ----
    template <typename T>
    using PerTeamGoal = Table<Table<T, 0, 10>, 1, 8>;  // [team 1..8][goal 0..10]
    template <typename T>
    using PerTeamLetter = Table<Table<T, 1, 4>, 1, 8>;  // [team 1..8][letter 1..4]
    PerTeamGoal<Table<Shape*, 1, 4>> S{};               // letter positions S<t><g><k>
    PerTeamGoal<Table<Label*, 1, 4>> L{};               // letter labels L<t><g><k>
    PerTeamGoal<Label*> SM{};                           // goal headings SM<t><g>
    PerTeamGoal<Label*> K{};                            // goal cells K<t><g> of "Folkets tips [%]"
    PerTeamLetter<Shape*> Range5{};                     // range toggles L<t><x>5, x = A..D as 1..4
    PerTeamLetter<Shape*> Range10{};                    // range toggles L<t><x>10

    // ---- Quick conditions ----
    Table<Table<Label*, 1, 3>, 1, 4> LMSign{};      // LM<m>1, LM<m>x, LM<m>2 as [m][1..3]
    Table<Table<Label*, 0, 20>, 1, 4> LMGoals{};    // LM<m>M<n>
    Table<Table<Label*, 0, 10>, 1, 4> LMS{};        // LMS<m><n>
    Table<Table<Label*, 0, 8>, 1, 4> SLetter{};     // SA<n>..SD<n> as [1..4][n]
    Table<Table<Label*, 0, 4>, 1, 3> LSignCount{};  // LHemmav<n>, LOavg<n>, LBortav<n> as [1..3][n]

    // Everything that is shown per number of matches: frames, titles,
    // selector, the controls of matches 3 and 4, the count labels enabled.
    void ShowMatchCount(int matchCount);
    // Colours the 191 quick-condition labels from their tables.
    void ShowQuickConditions();
    // The six goal-limit edits, the game number and the stake from the model.
    void ShowGoalLimitsAndStake();
    // Paints every goal cell K<t><g> by the letter of its goal.
    void ShowRankColours();
    // The selector's ring and digit of this count aqua with a bold digit,
    // the others white (all white for another number).
    void ShowMatchCountRing(int matchCount);
    // The letter-count cells 5..8 and the sign-count cells 3 and 4 take
    // clicks only where the count can occur with this many matches.
    void EnableCountCells(int matchCount);

    // What the draw programme and the public distribution write here.
    void ShowMatchName(int match, const QString& name);             // LMatch<m> and the model's MatchNames
    void ShowGameNumber();                                          // EVindranr from the model
    void ShowStake();                                               // EInsats from the model
    void ShowPublicShare(int team, int goal, const QString& text);  // caption of K<t><g>
    // The 88 goal cells "0", painted by their goals' letters; LHemtad hidden.
    void ClearPublicDistributionCells();
    void ShowFetchedAt(const QString& time);  // LHemtad "Hämtad " + time

    // The system file's dialogs ("Spara systemet", "Hämta system"); each
    // opens on the file it was last set to.
    static inline const QString SystemFileFilter = QStringLiteral("Vavuruzuzevi (*.vdr)");
    FileDialog SaveDialogSpara{FileDialog::Kind::Save, SystemFileFilter, {}};
    FileDialog OpenDialog1{FileDialog::Kind::Open, SystemFileFilter, {}};

    // The main window's HTTPS client: the version notice and the hand-in.
    std::unique_ptr<HttpClient> IdHTTP1;

    // The payout switch CBPoeng, kept in step by the odds window; a change
    // of its tick runs its handler, which resets the rows.
    void TickPayoutSwitch(bool ticked);
    void EnablePayoutSwitch(bool enabled);
    // The coupons are built: LAntalkuponger shows their count and the
    // coupon buttons Knappkopior, KnappSeKup and Knappkup are enabled.
    void ShowCouponsBuilt(int couponCount);

    // ---- What the condition editors show here (HuvfConditions.cpp) ----
    // A slot editor's number of active slots: its badge shows the number and
    // is hidden while it is 0; the group's switch is ticked, then enabled,
    // while any slot is active, and unticked, then disabled, when none is.
    // A change of the tick runs the switch's handler.
    void ShowConditionCount(ConditionGroup group, int count);
    // The switch of the digit, group or result conditions: enabled, then ticked, when
    // the conditions can reject a row; unticked, then disabled, when not.
    void ShowConditionsInUse(ConditionGroup group, bool inUse);
    CheckBox* ConditionSwitch(ConditionGroup group) const;
    Label* ConditionBadge(ConditionGroup group) const;
    // A loaded slot count of the match, team, goal or letter-group
    // conditions: the badge shows it and is shown unless it is 0; the switch
    // is unticked and disabled for 0, else enabled with its tick kept.
    void ShowLoadedConditionCount(ConditionGroup group, int count);

    // ---- What the coordinating layer shows and reads here (HuvfShown.cpp) ----
    // Each writes its controls in the order given; a change of an edit's text
    // or a switch's tick runs that control's handler, as a player's would.
    void ShowRowCountTexts(const RowCountTexts& texts);  // LOreduc, LSystem, LRam
    void ShowCouponCount(int count);                     // LAntalkuponger
    // The six goal-limit edits in the order of GoalLimitTexts.
    void ShowGoalLimitTexts(const GoalLimitTexts& texts);
    // The maxima of the total, the home and the away goals: EMaxmal,
    // EMaxmalH, EMaxmalB.
    void ShowGoalMaxima(int total, int home, int away);
    // Knappreducera, Knappraderna, Knappdelsystem and Knappkopior enabled.
    void EnableRowButtons();
    void EnableReduceButton(bool enabled);  // Knappreducera
    void EnableFewerCouponsButton();        // KnappMinskaKup
    void DisableCopiesButton();             // Knappkopior
    void ClearSystemName();                 // ESystemnamn
    // A switch unticked, then disabled.
    void SwitchOff(ConditionGroup group);
    // All eight switches unticked and disabled, one after the other: CBADvlk,
    // CBSperr, CBPoeng, CBNr, CBMvlk, CBMarkering, CBlagvlk, CBMalsk.
    void SwitchAllOff();
    // The four count badges hidden and showing "0".
    void ClearConditionBadges();
    // The eight ticks in the order CBMarkering, CBMvlk, CBlagvlk, CBMalsk,
    // CBADvlk, CBSperr, CBPoeng, CBNr.
    void TickSwitches(const FilterSwitches& ticks);
    void EnableDigitSwitch(bool enabled);  // CBNr

    // A loaded system file's header lines: ESystemnamn, ESpeldatum,
    // EVindranr, EInsats, Labelrader, LAntalkuponger.
    void ShowLoadedHeader(const SavedControls& controls, const LoadedEditTexts& texts);
    // A loaded file's goal limits as their lines stand, in the file's order:
    // EMaxmal, EMinmal, EMaxmalH, EMinmalH, EMaxmalB, EMinmalB.
    void ShowLoadedGoalLimitTexts(const LoadedEditTexts& texts);
    // The captions a system file keeps besides the model.
    QString RowsLabelCaption() const;    // Labelrader
    QString CouponCountCaption() const;  // LAntalkuponger

    // The goal grid as the engine paints it (cells in range).
    void PaintLetterCell(int team, int goal, int letter, bool marked);  // S and L
    void PaintGoalCell(int team, int goal, int letter);                 // K
    void PaintGoalHeading(int team, int goal);                          // SM

    // The system file's dialogs: the chosen name (empty when cancelled), and
    // the file each opens on next time.
    QString ChooseSystemFileToSave(Dialogs& dialogs) const;
    void RememberSavedSystemFile(const QString& path);
    QString ChooseSystemFileToLoad(Dialogs& dialogs) const;
    void RememberLoadedSystemFile(const QString& path);
    HttpClient* HttpsClient() const { return IdHTTP1.get(); }

    // Handlers of the window's own events.
    void FormCreate();
    void FormShow();
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();

private:
    // One quick-condition label and the table entry it switches.
    struct QuickCell {
        Label* Cell;
        std::function<int()> Get;
        std::function<void(int)> Set;
        bool LetterCount;  // a letter count shows allowed for any entry but 0
    };
    // A range square and the cells it sets to one value.
    struct RangeSquare {
        Shape* Square;
        std::vector<int> Cells;  // indices into quick_
        int Value;               // 0 forbids, 1 allows
    };

    // The layout table, in stacking order, section by section.
    void CreateControls();
    void CreateHeader(std::vector<ControlSpec>& rows);
    void CreateFrame(std::vector<ControlSpec>& rows);
    void CreateGoalGrid(std::vector<ControlSpec>& rows);
    void CreateQuickConditions(std::vector<ControlSpec>& rows);
    void CreateRightPanel(std::vector<ControlSpec>& rows);
    void CreatePublicDistribution(std::vector<ControlSpec>& rows);
    void CreateButtons(std::vector<ControlSpec>& rows);

    void ConnectHandlers();
    void ConnectButtons();
    void ConnectGoalGrid();
    void ConnectQuickConditions();
    void ConnectEdits();

    // Handlers.
    void GoalLetterPressed(int team, int goal, int letter);
    void GoalCellClicked(int team, int goal);
    void RangeTogglePressed(int team, int letter, int upTo);
    void QuickCellClicked(QuickCell& cell);
    void RangeSquarePressed(const RangeSquare& square);
    void MatchCountSelected(int n);
    void GameNumberExit();
    void StakeExit();
    void GoalLimitExit(Edit* edit, Byte& limit, int boundPerMatch);
    // The six limit edits' texts into the model.
    void StoreLimitTexts();

    void ResetRowsNow();

    AppContext& ctx_;

    std::vector<QuickCell> quick_;
    std::vector<RangeSquare> ranges_;
    // The controls shown only while match m is in play, and the horizontal
    // rules of the 2-, 3- and 4-match grid.
    Table<std::vector<QWidget*>, 1, 4> matchWidgets_;
    Table<std::vector<QWidget*>, 2, 4> frames_;
    // The quick conditions' range squares of match m: forbid and allow, for
    // goal sums 0-10 ([m][0..1]), goal sums 11-20 ([m][2..3]) and goal
    // differences 0-F ([m][4..5]).
    Table<Table<Shape*, 0, 5>, 1, 4> rangeSquares_{};
    Shape* Shape89 = nullptr;   // vertical rule after match 3
    Shape* Shape149 = nullptr;  // vertical rule after match 4
};

}  // namespace vindra
