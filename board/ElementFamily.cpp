/*
 * Keeps the process-wide table of element families; registering a known name overwrites its entry
 * in place, so the order stays.
 */
#include "board/ElementFamily.h"

namespace game {

namespace {

// Built on first use, so a registration made during static initialisation already finds it.
std::vector<FamilyEntry>& Table() {
    static std::vector<FamilyEntry> table;
    return table;
}

}  // namespace

void RegisterFamily(FamilyEntry entry) {
    for (FamilyEntry& e : Table())
        if (e.name == entry.name) {
            e = std::move(entry);
            return;
        }
    Table().push_back(std::move(entry));
}

const std::vector<FamilyEntry>& RegisteredFamilies() { return Table(); }

}  // namespace game
