// The one test double of an import's interaction: it answers the questions as the test sets them
// before the import runs and records what it was asked and told.
#pragma once

#include "import/ClubAliasSession.h"
#include "import/ImportInteraction.h"
#include "import/MatchingSession.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace wavelog::test {

class ScriptedInteraction : public import::ImportInteraction {
public:
    // Answers.
    bool duplicateAnswer = false;
    std::map<std::string, std::string> select; // unknown code -> known code
    std::vector<std::string> ignore;
    bool unattached = false;
    // Drives the matching; by default Close right away.
    std::function<void(import::MatchingSession&)> match;
    bool confirm = true;

    // What was asked and told.
    int duplicateAsked = 0;
    std::vector<std::string> unknownClubs;
    std::vector<std::string> unmatchedEntries; // as the matching lists them
    std::vector<std::string> messages;
    std::vector<std::string> warnings;
    std::vector<std::string> progressNames;
    std::string meetName;

    bool continueDuplicateMeet() override {
        ++duplicateAsked;
        return duplicateAnswer;
    }
    void meetChosen(const std::string& name, const db::Date&) override { meetName = name; }
    void chooseClubAliases(import::ClubAliasSession& session) override {
        unknownClubs = session.unknownCodes();
        for (const auto& [code, known] : select)
            session.select(code, known);
        session.ignore(ignore);
        session.begin(unattached);
    }
    void matchSwimmers(import::MatchingSession& session) override {
        unmatchedEntries.clear();
        for (const auto& entry : session.entries())
            unmatchedEntries.push_back(entry.text());
        if (match)
            match(session);
        session.close();
    }
    void message(const std::string& text) override { messages.push_back(text); }
    void warning(const std::string& text) override { warnings.push_back(text); }
    void progress(const std::string& swimmer, double) override {
        if (!swimmer.empty())
            progressNames.push_back(swimmer);
    }
    bool confirmCommit() override { return confirm; }
};

} // namespace wavelog::test
