/*
 * Creates the single userAction on first use and never deletes it.
 */
#include "game/app/userAction.h"

userAction* userAction::getInstance() {
    static userAction* instance = new userAction();
    return instance;
}
