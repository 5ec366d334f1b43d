#pragma once

#include "suite/server/Login.h"
#include "suite/server/substitution/ContractCopier.h"
#include "suite/server/substitution/ContractKey.h"
#include "suite/server/substitution/PendingMove.h"
#include "suite/server/substitution/SubstitutionOptions.h"

/// Moves contracts one by one, inside its caller's transaction.
class ContractMover {
public:
    /// The reviewed contract is the one whose templates are staged, if any.
    ContractMover(SqliteConnection& data, const Login& login, const SubstitutionOptions& options,
                  std::optional<ContractKey> reviewed);

    /// Gives the reasons for refusing it, in which case nothing has changed: also when it is not pending.
    QStringList Move(const ContractKey& contract);

private:
    QStringList Obstacles(const PendingMove& pending) const;
    QStringList DestinationProblems(const ContractKey& contract, const PendingMove& pending,
                                    const Bindings& move);
    QStringList TemplateConflicts(DateTime start);
    void Write(const ContractKey& contract, const PendingMove& pending, const Bindings& move);
    ContractCopier& Copier(bool reviewed) { return reviewed ? *fromTemplates_ : fromOrigin_; }

    SqliteConnection& data_;
    const Login& login_;
    const SubstitutionOptions& options_;
    const std::optional<ContractKey> reviewed_;
    /// What is the same for every contract.
    const Bindings constants_;

    PendingMoveQuery pending_;
    ContractCopier fromOrigin_;
    std::optional<ContractCopier> fromTemplates_;
    SqliteStatement inactivate_;
    SqliteStatement markDone_;
    SqliteStatement savepoint_;
    SqliteStatement undo_;
    SqliteStatement release_;
};
