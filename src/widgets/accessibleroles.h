#pragma once

// Screen readers learn what a control is from its role. Some of the program's own widgets are
// more than Qt's roles for their classes say: the announcer is a notification, a block of text to
// read is static text. Their widgets call this as they are made.
void useOwnAccessibleRoles();
