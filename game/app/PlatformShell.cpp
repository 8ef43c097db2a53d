/*
 * Keeps the one installed shell in a function-local static that starts out empty and is filled by
 * install().
 */
#include "game/app/PlatformShell.h"

namespace {
std::unique_ptr<PlatformShell>& installedShell() {
    static std::unique_ptr<PlatformShell> shell;
    return shell;
}
}  // namespace

PlatformShell* PlatformShell::get() {
    return installedShell().get();
}

void PlatformShell::install(std::unique_ptr<PlatformShell> shell) {
    installedShell() = std::move(shell);
}
