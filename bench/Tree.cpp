// One level of an organisation tree filled into its control.

#include "bench/Data.h"
#include "bench/Desk.h"
#include "bench/Pairs.h"
#include "bench/Results.h"
#include "bench/Served.h"
#include "general/DGnArbol.h"

namespace {

// Members are destroyed in reverse order of declaration, so the control and the module go before
// the database whose client they were handed.
struct TreeOnShow {
    explicit TreeOnShow(int nodes) : Database(Data::Tree(nodes)) { Control.show(); }

    Served Database;
    TDtmGnArbol Module;
    TreeControl Control;
};

} // namespace

void AddTree()
{
    // Both sizes are needed: the target in main divides the figure for 10,000 nodes by the one for
    // 1,000 and allows at most 13.
    for (const int nodes : {1'000, 10'000}) {
        const Results::Fixture<TreeOnShow> tree;
        Results::Add(Pairs::TreeLevel(nodes), 10,
                     {[tree, nodes] {
                          TreeOnShow& shown = *tree;
                          // Another tree first, so that this one loads anew.
                          shown.Module.CargarArbol(TDtmGnArbol::CargaRaices, shown.Database.Client,
                                                   shown.Control, 1, 1, {}, "BI");
                          // Differs from the load above only in the fifth argument, 9 instead of
                          // 1.
                          Results::Restart();
                          shown.Module.CargarArbol(TDtmGnArbol::CargaRaices, shown.Database.Client,
                                                   shown.Control, 1, 9, {}, "BI");
                          Desk::Settle();
                          // One top-level item per node, so a level that came up short cannot pass
                          // for a quick one.
                          Require(shown.Control.topLevelItemCount() == nodes,
                                  QString("The tree shows %1 nodes").arg(shown.Control.topLevelItemCount()));
                      },
                      tree.Once(nodes), tree.Drop()});
    }
}
