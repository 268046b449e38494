/*
 * Gives callers one shared Desktop, built on the first call.
 */
#include "screens/Desktop.h"

Desktop& Desktop::Get() {
    static Desktop desktop;
    return desktop;
}
