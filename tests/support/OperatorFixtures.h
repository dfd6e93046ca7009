#pragma once
// Answers of the operator's services as the tests' fake server sends them,
// written from the anchors and offsets the program cuts them at. Header
// only, so the plain cutting tests and the network tests share them.

#include <array>
#include <string>
#include <vector>

#include "model/SystemModel.h"

namespace vindra::test {

struct FixtureMatch {
    std::string Name;
    std::array<std::string, 11> Home, Away;  // the distribution texts of goals 0..9 and F
};

struct FixtureDraw {
    std::string DrawNumber = "12345";  // written as a JSON number
    std::string Description = "Vindra 3, lördag";
    std::string OpenTime = "2024-01-05T10:00:00+01:00";
    std::string CloseTime = "2024-01-12T15:59:00+01:00";
    std::string Turnover = "1234567.00";
    std::string Sport = "Fotboll";
    std::vector<FixtureMatch> Matches;
    // Matches after this many carry no "distribution".
    int MatchesWithDistribution = 4;
};

// Match m of a fixture draw: texts that tell match, goal and side apart
// on a pattern, with the name "Hemmalag <m> - Bortalag <m>".
inline FixtureMatch NumberedMatch(int m) {
    FixtureMatch match;
    match.Name = "Hemmalag " + std::to_string(m) + " - Bortalag " + std::to_string(m);
    for (int g = 0; g <= GoalF; ++g) {
        match.Home[g] = std::to_string((m * 7 + g * 3) % 40);
        match.Away[g] = std::to_string((m * 11 + g * 5) % 40 + 1);
    }
    return match;
}

inline FixtureDraw NumberedDraw(int matches, std::string number = "12345", int game = 3) {
    FixtureDraw draw;
    draw.DrawNumber = std::move(number);
    draw.Description = "Vindra " + std::to_string(game) + ", lördag";
    for (int m = 1; m <= matches; ++m) draw.Matches.push_back(NumberedMatch(m));
    return draw;
}

// The JSON of the draw list. pretty writes a blank after each colon and one
// member a line, as a pretty-printing server would.
inline std::string DrawListJson(const std::vector<FixtureDraw>& draws, bool pretty = false) {
    const std::string colon = pretty ? "\": " : "\":";
    const std::string comma = pretty ? ",\n  " : ",";
    auto key = [&](const std::string& k) { return "\"" + k + colon; };
    auto text = [](const std::string& v) { return "\"" + v + "\""; };
    std::string out = "{" + key("draws") + "[";
    for (std::size_t n = 0; n < draws.size(); ++n) {
        const FixtureDraw& d = draws[n];
        if (n > 0) out += comma;
        out += "{" + key("betIndex") + std::to_string(n + 1) + comma + key("drawNumber") + d.DrawNumber + comma +
               key("openTime") + text(d.OpenTime) + comma + key("closeTime") + text(d.CloseTime) + comma +
               key("turnover") + text(d.Turnover) + comma + key("sport") + text(d.Sport) + comma + key("sportId") +
               "1" + comma + key("description") + text(d.Description) + comma + key("events") + "[";
        for (std::size_t m = 0; m < d.Matches.size(); ++m) {
            const FixtureMatch& match = d.Matches[m];
            if (m > 0) out += comma;
            out += "{" + key("eventNumber") + std::to_string(m + 1) + comma + key("description") + text(match.Name) +
                   comma + key("cancelled") + "false";
            if (static_cast<int>(m) < d.MatchesWithDistribution) {
                out += comma + key("distribution") + "[";
                static const char* Outcomes[11] = {"0-0", "1-1", "2-2", "3-3", "4-4", "5-5",
                                                   "6-6", "7-7", "8-8", "9-9", "F-F"};
                for (int g = 0; g <= GoalF; ++g) {
                    if (g > 0) out += comma;
                    out += "{" + key("outcome") + text(Outcomes[g]) + comma + key("home") + text(match.Home[g]) +
                           comma + key("away") + text(match.Away[g]) + "}";
                }
                out += "]";
            }
            out += "}";
        }
        out += "]}";
    }
    return out + "]}";
}

// The XML of the public distribution: one block per match, the eleven home
// alternatives and then the eleven away ones. A value below 0 leaves its
// element out. pretty puts each element on a line of its own.
inline std::string FuseXml(const TeamGoalGrid<int>& values, int matchCount, bool pretty = false,
                           const std::string& time = "2024-01-12 15:30:00") {
    const std::string nl = pretty ? "\n    " : "";
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + std::string(pretty ? "\n" : "") +
                      "<svsxml time=\"" + time + "\" version=\"1.0\"><get_fuse><fuse produkt_id=\"30\">";
    static const char* Alternatives[11] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "F"};
    for (int m = 1; m <= matchCount; ++m) {
        out += nl + "<match nr=\"" + std::to_string(m) + "\">";
        for (int s = 0; s <= 1; ++s) {
            const int t = 2 * m - 1 + s;
            for (int g = 0; g <= GoalF; ++g) {
                if (values[t][g] < 0) continue;
                out += nl + (s == 0 ? "<home" : "<away") + " alternative=\"" + Alternatives[g] + "\" percent=\"" +
                       std::to_string(values[t][g]) + "\"/>";
            }
        }
        out += nl + "</match>";
    }
    return out + "</fuse></get_fuse></svsxml>";
}

// A distribution that tells team and goal apart: (t * 13 + g * 7) % 60.
inline TeamGoalGrid<int> NumberedDistribution(int matchCount) {
    TeamGoalGrid<int> v{};
    for (int t = 1; t <= 2 * matchCount; ++t)
        for (int g = 0; g <= GoalF; ++g) v[t][g] = (t * 13 + g * 7) % 60;
    return v;
}

struct FixtureEvent {
    std::string Name;
    std::string Score;  // as the service writes it, e.g. "2-1"
};

// Events 1, 2, ... with the scores, named as the numbered draw's matches.
inline std::vector<FixtureEvent> NumberedEvents(const std::vector<std::string>& scores) {
    std::vector<FixtureEvent> events;
    for (std::size_t m = 0; m < scores.size(); ++m)
        events.push_back({NumberedMatch(static_cast<int>(m) + 1).Name, scores[m]});
    return events;
}

// The JSON of a draw's result or forecast: the events in order, each name
// before its score, then the odds and the close time.
inline std::string DrawResultJson(const std::vector<FixtureEvent>& events, const std::string& odds = "123,50",
                                  const std::string& closeTime = "2023-12-28T18:00:00+01:00") {
    std::string out = "{\"draw\":{\"drawNumber\":12345,\"events\":[";
    for (std::size_t m = 0; m < events.size(); ++m) {
        if (m > 0) out += ",";
        out += "{\"eventNumber\":" + std::to_string(m + 1) + ",\"description\":\"" + events[m].Name +
               "\",\"cancelled\":false,\"outcome\":\"" + events[m].Score + "\"}";
    }
    return out + "],\"odds\":\"" + odds + "\",\"prognosis\":true,\"closeTime\":\"" + closeTime + "\"}}";
}

// Where the default answer to a wager sends the player to pay.
inline constexpr const char* WagerPaymentAddress = "https://betala.spelbolaget.example/kassa?kvitto=98765&steg=2";

// The operator's answer to a wager: a receipt, then the payment address in
// double quotes, meant to be the first "https://" of the answer; a later
// address follows unless it is empty.
inline std::string WagerReplyJson(const std::string& paymentAddress = WagerPaymentAddress,
                                  const std::string& laterAddress = "https://www.spelbolaget.example/villkor") {
    std::string out =
        "{\"wager\":{\"wagerId\":\"W-98765\",\"status\":\"registered\",\"rows\":2},"
        "\"paymentUrl\":\"" +
        paymentAddress + "\"";
    if (!laterAddress.empty()) out += ",\"termsUrl\":\"" + laterAddress + "\"";
    return out + "}";
}

}  // namespace vindra::test
