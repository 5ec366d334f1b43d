#pragma once

#include "platform/data/DataSet.h"

/// Cuts a population into consecutive packages of record numbers. None ends between two records that agree
/// in the key fields, so the population must be ordered by them.
class TCampos {
public:
    /// The key fields are written "A;B"; without any, every package but the last has the nominal size.
    TCampos(DataSet& pDataset, const QString& pCamposLlave, int pNumHilos);

    DataSet& Dataset;
    const QString CamposLlave;
    const int NumHilos;
    /// The nominal size.
    const int RegistrosPorHilo;

    // The last package computed: its number from 1, and its bounds. They stay 0 for an empty population.
    int ThreadId = 0;
    int Minimo = 0;
    int Maximo = 0;

    /// Computes the next package. It moves the dataset's cursor.
    void GetNextMaxMin();
    /// Remembers the current record's key.
    void AsignarValoresCampos();
    /// The current record has the remembered key.
    bool SonHermanos() const;

private:
    VariantArray ValoresDeLlave() const;

    VariantArray FArrayCampos;
};
