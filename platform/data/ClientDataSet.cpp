/*
 * Moves content between a dataset and XML packets: loading replaces the rows through Load, and
 * writing takes those that pass the filter.
 */
#include "platform/data/ClientDataSet.h"

#include "platform/data/XmlPacket.h"

void ClientDataSet::CreateDataSet()
{
    Load(DataSet::Fetch());
}

QString ClientDataSet::XMLData() const
{
    return WritePacket(ToTable());
}

void ClientDataSet::SetXMLData(const QString& packet)
{
    Load(ReadPacket(packet, DeclaredColumns()));
}

void ClientDataSet::SetXMLData(const QByteArray& packet)
{
    Load(ReadPacket(packet, DeclaredColumns()));
}
