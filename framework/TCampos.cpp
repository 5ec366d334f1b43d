#include "framework/TCampos.h"

#include "framework/DataSetUtils.h"
#include "framework/Utils.h"
#include "platform/runtime/Text.h"

TCampos::TCampos(DataSet& pDataset, const QString& pCamposLlave, int pNumHilos)
    : Dataset(pDataset), CamposLlave(pCamposLlave), NumHilos(pNumHilos),
      RegistrosPorHilo(pDataset.RecordCount() / pNumHilos)
{
}

void TCampos::GetNextMaxMin()
{
    ++ThreadId;
    if (Dataset.IsEmpty())
        return;
    const int total = Dataset.RecordCount();
    Minimo = Maximo + 1;
    Maximo = ThreadId < NumHilos ? std::min(Maximo + RegistrosPorHilo, total) : total;

    IrARegistro(Dataset, Maximo);
    AsignarValoresCampos();
    for (; Maximo < total; ++Maximo) {
        IrAlSiguiente(Dataset);
        if (!SonHermanos())
            break;
    }
}

void TCampos::AsignarValoresCampos()
{
    FArrayCampos = ValoresDeLlave();
}

bool TCampos::SonHermanos() const
{
    return ArreglosIguales(FArrayCampos, ValoresDeLlave());
}

VariantArray TCampos::ValoresDeLlave() const
{
    return IsBlank(CamposLlave) ? VariantArray() : CamposAArreglo(Dataset, CamposLlave);
}
