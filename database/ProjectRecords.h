#pragma once
// Plain records that cross between the project database and its callers. Members in the order the
// project's documentation lists them.
#include <QString>
#include <QStringList>
#include <vector>

// --- Projects, networks, subnets and routers ---

// --- Controller record ---

// --- Node tables ---

// --- Bindings ---

// --- Objects and network groups ---
