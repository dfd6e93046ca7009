/*
 * Builds the comma-joined home-away text of one row, one goal pair per match.
 */
#include "model/RowText.h"

namespace vindra {

std::string RowText(const Row& row, int matchCount) {
    std::string text;
    text.reserve(4 * static_cast<std::size_t>(matchCount));
    for (int match = 1; match <= matchCount; ++match) {
        if (match > 1) text += ',';
        // Match mm takes its home goal from team 2*mm-1 and its away goal from team 2*mm.
        text += GoalText(row[2 * match - 1]);
        text += '-';
        text += GoalText(row[2 * match]);
    }
    return text;
}

}  // namespace vindra
