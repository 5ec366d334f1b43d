/*
 * Turns the codes of a place into names. LocalQuerys searches four lookup queries that it opens on
 * first use, while DiviPol has the server translate all codes in one call and writes the names
 * into the caller's dataset.
 */
#include "general/UGnLibre.h"

namespace {

constexpr char NoExiste[] = "NO EXISTE";

QString Nombre(DataSet& lugares, const QString& campo, const QString& llave, const Variant& codigos,
               const QString& siFalta = NoExiste)
{
    return lugares.Locate(llave, codigos) ? lugares[campo].AsString() : siFalta;
}

} // namespace

void TDtmGnLibre::LocalQuerys(SDCOMConnection& DComConnection, const Variant& Pais, const Variant& Dpto,
                              const Variant& Mpio, const Variant& Loca, QString& NomPais, QString& NomDpto,
                              QString& NomMpio, QString& NomLoca)
{
    for (SClientDataSet* lugares : std::array<SClientDataSet*, 4>{&QryPais, &QryDpto, &QryMpio, &QryLoca}) {
        // A query that is already open is reused with the connection and rows it has, even if
        // another connection is passed.
        if (lugares->Active())
            continue;
        lugares->RemoteServer = &DComConnection;
        lugares->Open();
    }
    NomPais = Nombre(QryPais, "nom_pais", "cod_pais", Pais);
    // Each level is searched together with the codes above it, so a code is matched only under its
    // own parents.
    NomDpto = Nombre(QryDpto, "nom_mpio", "cod_pais;cod_dpto", VariantArray{Pais, Dpto});
    NomMpio = Nombre(QryMpio, "nom_mpio", "cod_pais;cod_dpto;cod_mpio", VariantArray{Pais, Dpto, Mpio});
    // Locality 0 may have no row; its name is then left blank instead of "NO EXISTE".
    NomLoca = Nombre(QryLoca, "nom_mpio", "cod_pais;cod_dpto;cod_mpio;cod_loca",
                     VariantArray{Pais, Dpto, Mpio, Loca}, Loca.AsInteger() == 0 ? "" : NoExiste);
}

void TDtmGnLibre::DiviPol(SDCOMConnection& pDcomCnction, DataSet& pDataset, const VariantArray& pCodigos,
                          const QStringList& pCampos)
{
    // Null codes travel to the server as 0.
    VariantArray codigos;
    for (const Variant& codigo : pCodigos)
        codigos.append(codigo.IsNull() ? Variant(0) : codigo);
    Variant nombres;
    QString error;
    // Any result other than 0 is a failure, with its message in error.
    if (pDcomCnction.AppServer().DiviPol(codigos, nombres, error) != 0)
        throw Exception(error);
    // Names are matched to fields by position, so pCampos must follow the order of the codes.
    for (qsizetype i = 0; i < pCampos.size(); ++i)
        pDataset[pCampos[i]].Set(nombres.At(i).AsString());
}
