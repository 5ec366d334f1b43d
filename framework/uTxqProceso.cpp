/*
 * Gives each process its own data module and passes every debug-mode change on to the derived
 * class.
 */
#include "framework/uTxqProceso.h"

#include "general/UGnLibre.h"

TxqProceso::TxqProceso(QObject* AOwner) : QObject(AOwner), FDtmLibre(std::make_unique<TDtmGnLibre>()) {}

TxqProceso::~TxqProceso() = default;

void TxqProceso::SetDebugMode(bool Value)
{
    FDebugMode = Value;
    AplicarModoDebug();
}
