// "Hämta resultat" of the result-check window: the final result of the
// system's draw, or the live forecast when there is none yet, from the
// operator's draw service, and the reading of the answer into the window.

#include <QString>
#include <optional>
#include <string>
#include <utility>

#include "context/OperatorFetch.h"
#include "model/SystemModel.h"
#include "operator/Retta.h"
#include "operator/core/DrawResult.h"
#include "operator/core/OperatorRequests.h"
#include "platform/HttpClient.h"

namespace vindra {

namespace {
const char* const NoResult = "Hittar inga resultat för omgången.";
}  // namespace

void TRett::Button4Click() {
    const SystemModel& m = ctx_.Model;
    std::optional<OperatorAnswer> answer =
        FetchFromOperator(ctx_, IdHTTP2.get(),
                          {
                              // The final result first; while the draw is not settled that fails,
                              // and the live forecast follows without a message.
                              .Address = [&m](OperatorSettings& s) { return DrawResultUrl(s, m.DrawNumber, false); },
                              .Fallback = [&m](OperatorSettings& s) { return DrawResultUrl(s, m.DrawNumber, true); },
                              .AnswerLimit = DrawResultAnswerLimit,
                              .Failure = FetchFailure::ShowFailureText,
                              .FailureText = NoResult,
                              .BeforeRequest =
                                  [this] {
                                      ResultIsFinal = 1;
                                      ClearCheckRows();
                                      DrawResultText.clear();
                                  },
                              .Failed = [this] { ResultIsFinal = 0; },
                          });
    if (!answer) return;
    if (answer->FromFallback) ResultIsFinal = 0;
    DrawResultText = std::move(answer->Body);
    ParseDrawResult();
}

void TRett::ParseDrawResult() {
    const DrawResultReading r = ReadDrawResult(DrawResultText, ResultIsFinal == 1, ctx_.Model.MatchCount);
    switch (r.State) {
    case DrawResultReading::Status::MatchCountDiffers:
        // The system's match count is never changed by a result: the rows,
        // files and wagers of the system all go by it.
        ctx_.Dlg.Message(QString::fromStdString(r.Message));
        return;
    case DrawResultReading::Status::Broken: ctx_.Dlg.Message(QString::fromUtf8(NoResult)); return;
    case DrawResultReading::Status::Ok: break;
    }

    for (int k = 1; k <= r.MatchCount; ++k) {
        if (ResultIsFinal == 1) LMatch[k]->SetCaption(QString::fromStdString(r.MatchName[k]));
        // A changed score hides the results of the last check.
        SpinEdit[2 * k - 1]->SetValue(r.Goals[2 * k - 1]);
        SpinEdit[2 * k]->SetValue(r.Goals[2 * k]);
    }
    // The labels come after the scores, so they stay until the player
    // changes a score.
    Lsvarsalternativ->SetCaption(QString::fromUtf8(ResultIsFinal == 1 ? "Slutresultat" : "Liveresultat"));
    Lsvarsalternativ->show();
    Aktuelltodds->SetCaption(QString::fromUtf8("Odds: ") + QString::fromStdString(r.OddsText.value_or("")));
    Aktuelltodds->setVisible(r.OddsText.has_value());
    LSpelstopp->SetCaption(QString::fromUtf8("Spelstopp: ") + QString::fromStdString(r.CloseText.value_or("")));
    LSpelstopp->setVisible(r.CloseText.has_value());
    LayoutCheckColumns();
}

}  // namespace vindra
