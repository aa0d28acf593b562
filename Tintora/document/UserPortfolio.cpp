/*
 * Keeps a function that finds the portfolio, never the portfolio itself, so Find asks afresh each
 * time.
 */
#include "Tintora/document/UserPortfolio.h"

namespace Tintora {
namespace {

UserPortfolio* (*sFind)() = nullptr;

}  // namespace

UserPortfolio* UserPortfolio::Find() {
    return sFind ? sFind() : nullptr;
}

void UserPortfolio::Install(UserPortfolio* (*find)()) {
    sFind = find;
}

}  // namespace Tintora
