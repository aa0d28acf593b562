/*
 * Compares two library folders: weights 5 and 2 give -1, while equal weights leave it to the
 * names.
 */
#include "frameworks/QNDiAppsImport/iAppsLibraryTree.h"

int iAppsFolderBase::compareIncrease(const iAppsFolder& a, const iAppsFolder& b) {
    const int weightA = a.sortWeight();
    const int weightB = b.sortWeight();
    if (weightA != weightB) return weightA > weightB ? -1 : 1;
    return a.displayName().compare(b.displayName());
}
