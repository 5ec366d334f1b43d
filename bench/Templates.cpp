// Loading one contract's templates by contract, among few pending contracts and among many.

#include "bench/Data.h"
#include "bench/Desk.h"
#include "bench/Pairs.h"
#include "bench/Results.h"

#include <QLineEdit>

void AddTemplates()
{
    for (const int contracts : {100, 100'000}) {
        // For 100 contracts the employee is 3000000050, for 100'000 it is 3000050000.
        const Results::Fixture<Desk> desk;
        // The contract in the middle of the population.
        const QString employee = QString::number(Data::FirstCopy + contracts / 2);
        Results::Add(Pairs::LoadTemplates(contracts), 3,
                     {[desk, employee] {
                          Desk& clerk = *desk;
                          // Emptied first, so that text left by the previous iteration can't
                          // satisfy the check below.
                          clerk.Find<QLineEdit>("DBEdtCodEmpl").clear();
                          // The clock restarts once the criterion is typed, so the time covers the
                          // search, the loading and the painting.
                          clerk.OpenPopulation({{"COD_EMPL", employee}}, [] { Results::Restart(); });
                          Desk::Settle();
                          Require(clerk.Caption("tabRegistros") == "Registros a procesar: 1",
                                  "The window shows " + clerk.Caption("tabRegistros"));
                          // The message boxes answered along the way go into the failure, as they
                          // may tell why nothing was loaded.
                          Require(clerk.Find<QLineEdit>("DBEdtCodEmpl").text() == employee,
                                  "The templates are not the contract's: " + clerk.Shown.join(" | "));
                      },
                      desk.Once(Data::Population(contracts)), desk.Drop()});
    }
}
