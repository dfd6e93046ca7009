/*
 * Cuts the operator's draw list answer into draw entries and turns a chosen entry into checked
 * numbers. SplitDrawList splits the decoded text at each betIndex anchor, up to MaxDraws pieces.
 * CutDraw reads one piece by anchors and fixed offsets through the TextCutting helpers, and
 * CutMatch moves one shared working copy forward through each match in order. CutDrawList chains
 * the two. ReadDrawChoice checks the stored texts and maps each distribution text to a team and
 * goal cell, returning an error with no choice on the first bad value.
 */
#include "operator/core/DrawList.h"

#include "operator/core/TextCutting.h"

namespace vindra {

namespace {

const Text BetIndex = U"betIndex";
const Text Description = U"description";
const Text Distribution = U"distribution";

// Cuts the next match out of S: its name after the next "description", then
// home and away share of each goal alternative 0-0 .. 9-9 and F-F.
void CutMatch(Text& S, int m, DrawEntry& draw) {
    // Indexed by goal alternative g; entry 10 is the F-F anchor.
    static const Text Keys[11] = {U"0-0", U"1-1", U"2-2", U"3-3", U"4-4", U"5-5",
                                  U"6-6", U"7-7", U"8-8", U"9-9", U"F-F"};
    // Pos is 1-based and gives 0 when the anchor is missing, so a missing anchor still drops 13
    // characters instead of failing; the name is then read up to the next quote.
    Drop(S, Pos(Description, S) + 13);
    draw.MatchName[m] = WithoutControlCharactersUtf8(UpToQuote(S));
    for (int g = 0; g <= GoalF; ++g) {
        // Each anchor is searched from where the previous cut stopped, so the alternatives must
        // appear in order from 0-0 to F-F.
        Drop(S, Pos(Keys[g], S) + 12);
        draw.DistributionTexts[DistributionIndex(m, g, 0)] = ToUtf8(UpToQuote(S));
        // The away value is searched after the home value just cut, so for each alternative home
        // must come before away.
        Drop(S, Pos(U"away", S) + 6);
        draw.DistributionTexts[DistributionIndex(m, g, 1)] = ToUtf8(UpToQuote(S));
    }
}

}  // namespace

std::vector<std::string> SplitDrawList(std::string_view answer) {
    Text A = ToText(answer);
    std::vector<std::string> draws;
    // Stops at MaxDraws pieces even when more anchors remain.
    while (static_cast<int>(draws.size()) < MaxDraws) {
        const long long p = Pos(BetIndex, A);
        if (p == 0) break;
        // Dropping through the fifth character after the anchor's start breaks this anchor, so
        // each piece starts inside its own betIndex and the next search finds the following draw's
        // anchor.
        Drop(A, p + 5);
        const long long q = Pos(BetIndex, A);
        // Copy(A, 1, q) ends on the first character of the next anchor; the last piece takes the
        // rest of the answer.
        draws.push_back(ToUtf8(q > 0 ? Copy(A, 1, q) : A));
    }
    return draws;
}

DrawEntry CutDraw(std::string_view drawText) {
    const Text D = ToText(drawText);
    DrawEntry draw;
    // S is consumed as the draw's description and its matches are cut; T is used only to count
    // description anchors.
    Text S = D, T = D;
    // The fields below are read by offsets inside this 300-character window; a missing drawNumber
    // makes X the first 300 characters.
    const Text X = Copy(D, Pos(U"drawNumber", D), 300);

    // The whole digit run, so a number of six digits is not cut short and
    // a blank after the colon does not lose the last digit.
    draw.NumberText = ToUtf8(BlanksAndDigits(X, 13));
    draw.OpenDay = WithoutControlCharactersUtf8(Copy(X, Pos(U"openTime", X) + 16, 5));
    const long long c = Pos(U"closeTime", X);
    draw.CloseText = WithoutControlCharactersUtf8(Copy(X, c + 12, 10) + U"   " + Copy(X, c + 23, 5));
    const long long d = Pos(U"turnover", X), e = Pos(U"sport", X);
    // The turnover runs from 11 past its anchor to 17 before the sport anchor; if sport comes
    // first the length is negative, and Copy gives an empty text.
    draw.Turnover = WithoutControlCharactersUtf8(Copy(X, d + 11, e - d - 17));
    // Pos finds the first occurrence, and sportId also begins with sport, so g is the sport anchor
    // only when it comes before sportId.
    const long long g = Pos(U"sport", X), h = Pos(U"sportId", X);
    draw.Sport = WithoutControlCharactersUtf8(Copy(X, g + 8, h - g - 11));

    // E: the number of "description" occurrences minus one, at most 4.
    int E = 0;
    // Each found anchor sets E to the pass number. Four anchors (the draw's own and three matches)
    // give E = 3, so the third match is read; three anchors give E = 2.
    for (int k = 0; k <= 4; ++k) {
        const long long p = Pos(Description, T);
        if (p > 0) {
            E = k;
            // Dropping past the anchor's start keeps the next search from finding the same one.
            Drop(T, p + 5);
        }
    }

    // The draw's own description holds the game word and the game number;
    // the whole digit run is read, so "Vindra 10" is game 10, not 1.
    Drop(S, Pos(Description, S) + 13);
    // Only 50 characters are searched for the game word; if it is missing, w is 0 and digits are
    // read from position 6.
    const Text Y = Copy(S, 1, 50);
    const long long w = Pos(U"Vindra", Y);
    draw.GameNumberText = ToUtf8(BlanksAndDigits(Y, w + 6));

    // Matches 1 and 2 are always cut, even when their anchors are missing, which leaves short or
    // empty texts.
    CutMatch(S, 1, draw);
    CutMatch(S, 2, draw);
    draw.MatchCount = 2;
    // A third match needs a fourth description and a distribution anchor still left in S.
    if (E > 2 && Pos(Distribution, S) > 0) {
        draw.MatchCount = 3;
        CutMatch(S, 3, draw);
    }
    if (E > 3 && Pos(Distribution, S) > 0) {
        draw.MatchCount = 4;
        CutMatch(S, 4, draw);
    }
    // Blanks the matches that were not read, so ReadDrawChoice turns their texts into 0.
    for (int m = draw.MatchCount + 1; m <= 4; ++m) {
        draw.MatchName[m].clear();
        for (int k = DistributionIndex(m, 0, 0); k <= DistributionIndex(m, 10, 1); ++k)
            draw.DistributionTexts[k].clear();
    }
    return draw;
}

std::vector<DrawEntry> CutDrawList(std::string_view answer) {
    std::vector<DrawEntry> draws;
    for (const std::string& text : SplitDrawList(answer)) draws.push_back(CutDraw(text));
    return draws;
}

DrawChoiceReading ReadDrawChoice(std::string_view gameNumberText, std::string_view numberText,
                                 const Table<std::string, 0, 87>& distributionTexts) {
    DrawChoiceReading r;
    DrawChoice choice;
    const auto game = ReadInteger(gameNumberText);
    // Nothing is written into choice before this check, so an error return carries no partial
    // values.
    if (!game || *game < 1 || *game > 10) {
        r.Error = "Spelet kan inte väljas: Vindranumret i spelprogrammet är inget heltal 1–10.";
        return r;
    }
    const auto number = ReadInteger(numberText);
    if (!number || *number < 0) {
        r.Error = "Spelet kan inte väljas: omgångsnumret i spelprogrammet är inget heltal.";
        return r;
    }
    choice.GameNumber = *game;
    choice.DrawNumber = *number;
    for (int k = 0; k < DrawDistributionTextCount; ++k) {
        const std::string& text = distributionTexts[k];
        // Each match has 22 texts, two per goal alternative. k = 25 gives m = 2, g = 1 and s = 1:
        // the away cell of team 4 at goal 1.
        const int m = k / 22 + 1, g = (k % 22) / 2, s = k % 2;
        if (text.empty()) {
            // An empty text counts as 0, so matches blanked by CutDraw read as no distribution.
            choice.Distribution[2 * m - 1 + s][g] = 0;
            continue;
        }
        const auto percent = ReadInteger(text);
        if (!percent || *percent < 0 || *percent > 100) {
            r.Error =
                "Spelet kan inte väljas: kryssfördelningen i spelprogrammet innehåller "
                "något som inte är ett heltal 0–100.";
            return r;
        }
        choice.Distribution[2 * m - 1 + s][g] = static_cast<Byte>(*percent);
    }
    // Reached only after every text has passed, so Choice is either whole or absent.
    r.Choice = choice;
    return r;
}

DrawChoiceReading ReadDrawChoice(const DrawEntry& draw) {
    return ReadDrawChoice(draw.GameNumberText, draw.NumberText, draw.DistributionTexts);
}

}  // namespace vindra
