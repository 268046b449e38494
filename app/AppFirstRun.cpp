/*
 * Stores the user agreement as accepted, without reading the model.
 */
#include "app/AppKeys.h"
#include "core/LocalData.h"

void WriteAppFirstRun(const Model&) {
    LocalData::SetBool(AppKeys::userAgreeProtocol, true);
}
