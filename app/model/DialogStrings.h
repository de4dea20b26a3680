#pragma once
// Texts of the project, network, subnet and controller dialogs under their string-table ids.
#include <QString>

namespace dlgstr {

enum Id : int {
    EDIT_PROJECT_NAME_SPACE = 61465,
    EDIT_PROJECT_NAME_CHARS = 61466,
    PROJECT_NAME_EMPTY = 61218,
    PROJECT_NAME_TAKEN = 61223,
    PROJECT_FOLDER_TAKEN = 61462,
    NO_PROJECTS_TO_DELETE = 61245,
    NO_PROJECT_SELECTED = 61205,
    DELETE_PROJECT_WARNING = 61247,

    DOMAIN_CHANGE_WARNING = 61404,

    INVALID_NETWORK_NAME = 61206,
    NETWORK_NAME_TAKEN = 61225,
    SITE_ID_NOT_AVAILABLE = 61348,
    DUPLICATE_SITE_ID = 61351,
    INVALID_IP_ADDRESS = 61504,
    UPDATING_DOMAIN_INDEX = 61444,
    NO_NETWORK_SELECTED = 61207,
    DELETE_NETWORK_WARNING = 61248,

    NO_SUBNET_NAME = 61208,
    SUBNET_NAME_TAKEN = 61224,
    DUPLICATE_SUBNET_ID_ADD = 61385,
    DUPLICATE_SUBNET_ID_EDIT = 61379,
    SUBNET_ID_NOT_AVAILABLE = 61378,
    NO_SUBNET_SELECTED = 61210,
    DELETE_SUBNET_WARNING = 61209,

    INCOMPLETE_CONTROLLER_INFO = 61211,
    CONTROLLER_NAME_TAKEN = 61226,
    SUBNET_FULL_WITH_VN36B = 61501,
    REPEATER_NEEDED_WITH_VN36B = 61502,
    SUBNET_FULL = 61232,
    REPEATER_NEEDED = 61395,
    INVALID_DEVICE_NAME = 61467,
    CONTROLLER_NOT_CREATED = 61259,
    CONTROLLER_NAME_EMPTY = 61212,
    DUPLICATE_NEURON_ID = 61283,
    NO_CONTROLLERS = 61375,
    NO_CONTROLLER_SELECTED = 61490,
    DELETE_CONTROLLER_WARNING = 61249,
    // Ours: the Neuron ID check of the controller object, a failed rewrite of its row and a
    // controller that could not be deleted (%1 its name).
    NEURON_ID_DIGITS = 61610,
    CONTROLLER_NOT_UPDATED = 61611,
    CONTROLLER_NOT_DELETED = 61612,
};

QString text(int id);

// The class library's standard messages of its data exchange.
QString integerRangeMessage(long minimum, long maximum);
QString valueRangeMessage(long minimum, long maximum);
QString maxCharactersMessage(int count);

} // namespace dlgstr
