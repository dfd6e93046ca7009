/*
 * Fetches the chosen draw's public distribution and writes it to the model and the windows. A draw
 * must be chosen first. The request goes through FetchFromOperator with the draw programme's
 * client and the draw's number text. The body is read against the current match count, and only a
 * complete reading updates the model, the printout option and the goal cells.
 */
#include "coordination/PublicDistributionFetch.h"

#include <QString>
#include <optional>
#include <string>

#include "context/OperatorFetch.h"
#include "coordination/DrawWindows.h"
#include "mainwindow/Huvf.h"
#include "model/SystemModel.h"
#include "operator/Aktuelltprogram.h"
#include "operator/core/OperatorRequests.h"
#include "operator/core/PublicDistribution.h"
#include "platform/HttpClient.h"

namespace vindra {

namespace {
// The service's own spelling.
const char* const FetchFailed = "Hämtningen mislyckades.";
}  // namespace

void FetchPublicDistribution(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    // SelectedDraw outside 1..MaxDraws means no draw has been chosen, so no request is made.
    if (m.SelectedDraw < 1 || m.SelectedDraw > MaxDraws) {
        ctx.Dlg.Message(QString::fromUtf8("Välj först ett spel från spelprogrammet."));
        return;
    }
    // The request uses the draw programme's client.
    HttpClient* client = ctx.Spelprogram ? ctx.Spelprogram->Client() : nullptr;
    const std::optional<OperatorAnswer> answer = FetchFromOperator(
        ctx, client,
        {
            .Address = [&m](OperatorSettings& s) { return FuseUrl(s, m.DrawList[m.SelectedDraw].NumberText); },
            .AnswerLimit = FuseAnswerLimit,
            .Failure = FetchFailure::ShowFailureText,
            .FailureText = FetchFailed,
        });
    // ShowFailureText has the fetch report a failed request with FetchFailed itself, so this
    // returns without a second message.
    if (!answer) return;
    // Only an answer read whole changes anything: flag, time, table, cells.
    const FuseReading reading = ReadFuseAnswer(answer->Body, m.MatchCount);
    // An answer that reads only in part gets the same text as a failed request, and the model is
    // left untouched.
    if (!reading.Ok) {
        ctx.Dlg.Message(QString::fromUtf8(FetchFailed));
        return;
    }
    m.DistributionFetched = 1;
    m.DistributionFetchedAt = reading.FetchedAt;
    m.PublicDistribution = reading.Values;
    // The model is written before any window, so the cells below read the new values.
    EnablePrintoutPublicDistribution(ctx);
    if (ctx.Vindra) {
        ctx.Vindra->ShowFetchedAt(QString::fromStdString(m.DistributionFetchedAt));
        ctx.Vindra->ShowRankColours();
    }
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            // One text per cell, for example 37 as "37", is written to both windows so they always
            // agree.
            const QString text = QString::number(m.PublicDistribution[t][g]);
            if (ctx.Vindra) ctx.Vindra->ShowPublicShare(t, g, text);
            ShowReductionWindowPublicShare(ctx, t, g, text);
        }
}

}  // namespace vindra
