/*
 * Builds the record page over the set chosen by kRecordGroups.
 */
#include "setup/tsetupgroup.h"

#include "app/props_record.h"

TSetupGroup::TSetupGroup(QWidget* frame, int id, const QSize& size) : TSetupRecord(frame, id, size, kRecordGroups) {}
