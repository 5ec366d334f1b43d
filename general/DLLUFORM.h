#pragma once

#include "platform/data/SDataSource.h"
#include "platform/remote/SClientDataSet.h"
#include "platform/ui/TVPField.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Captura;
}

/// The lookup dialog: it shows the rows of a query, and copies columns of the chosen one into a record.
class TCaptura : public QDialog {
public:
    explicit TCaptura(QWidget* AOwner = nullptr);
    ~TCaptura() override;

    /// Shows the dialog modally; true when the user accepted a row. The target fields are written only while
    /// their dataset is in edit; when one refuses its value, the record is left as it was and the result is
    /// false.
    bool MostrarCaptura(SDCOMConnection* Servidor, DataSet* pDataSet, const QStringList& SQL,
                        const QStringList& Variables, const QStringList& Destino, QStringList& Valores,
                        const QStringList& Titulos, const QString& Titulo);

    SClientDataSet CdsTmp{this, "CdsTmp"};
    SDataSource Datos1{this, "Datos1", &CdsTmp};

private:
    friend void EjecutarCaptura(TVPField& Button);

    void FormShow();
    void CdsTmpAfterOpen();
    void Datos1DataChange();
    void CmbCamposClick();
    void edtBusquedaChange();
    void SpeedButton1Click();
    void DBGrid1DblClick();
    void BitBtnAceptarClick();

    void AbrirSinFilas(const QStringList& SQL);
    bool TomarValor(qsizetype pInLinea);
    void TomarValorDeBusqueda();

    const std::unique_ptr<Ui::Captura> ui;
    /// All the rows are shown at once; otherwise the user gives criteria first.
    bool FBoAbrir = true;
    QStringList FVariables;
    QStringList FValores;
    QStringList FDestino;
    QStringList FTitulos;
    DataSet* FDataSet = nullptr;
    QPointer<TVPField> FBoton;
    /// The last search text that suited its column.
    QString FStBusqueda;
};

extern QPointer<TCaptura> Captura;

/// What a lookup button's click handler calls, once it has filled the button's SQL.
void EjecutarCaptura(TVPField& Button);
