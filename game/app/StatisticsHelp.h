#pragma once

#include <string>

// Analytics events, forwarded to the app shell as four texts. Where they go is the shell's
// business; a shell without analytics costs one log line per event.
class StatisticsHelp {
public:
    static void callJava(const std::string& kind, const std::string& a, const std::string& b,
                         const std::string& c);

    static void onEvent(const std::string& key);
    static void use(const std::string& name);
    static void startLevel(int level);
    static void failLevel(int level);
    static void finishLevel(int level);
    // Achievements report their key; daily tasks have none and report nothing.
    static void finishTask(int taskId);
    static void setCards(int card1, int card2, int card3);

    // Event keys: "renwu_N" for roles 1 to 3 ("" for any other), "kapai_N" for a card (unknown
    // cards count as card 1), "chengjiu_N" for achievements 201 to 225 ("" for any other task).
    static std::string getRoleKey(int roleId);
    static std::string getCardKey(int cardId);
    static std::string getTaskKey(int taskId);
};
