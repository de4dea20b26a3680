#!/usr/bin/env python3
"""Writes the shipped application definitions (*.AP2) and firmware default tables (*.as2).

The files are committed; run this after changing the tables below. Every field stands on a line of
its own or in a comma list, as the program's sequential reader takes them."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "RotavelData")


def q(text):
    return '"%s"' % text


def write(path, lines):
    with open(path, "w", newline="\r\n", encoding="latin-1") as f:
        f.write("\n".join(str(x) for x in lines) + "\n")


def num(value):
    """A 16-bit word as the signed number the files hold."""
    return str(value - 65536 if value > 32767 else value)


def table(rows, columns):
    out = ["%d,%d" % (len(rows) - 1, columns - 1)]
    for row in rows:
        row = list(row) + [0] * (columns - len(row))
        out.append(",".join(num(v) for v in row))
    return out


def lst(values):
    return [str(len(values) - 1)] + [",".join(num(v) for v in values)] if values else ["-1"]


# Firmware texts: (English, German) name'unit fields, index = firmware text number.
FW_TEXTS = [
    ("English'", "Englisch'"),
    ("German'", "Deutsch'"),
    ("Basic parameters'", "Grundparameter'"),
    ("Motor data'", "Motordaten'"),
    ("Min frequency'Hz", "Min Frequenz'Hz"),
    ("Max frequency'Hz", "Max Frequenz'Hz"),
    ("Accel time's", "Beschl.zeit's"),
    ("Decel time's", "Verz.zeit's"),
    ("Current limit'A", "Stromgrenze'A"),
    ("Nominal voltage'V", "Nennspannung'V"),
    ("Nominal freq'Hz", "Nennfrequenz'Hz"),
    ("Nominal speed'rpm", "Nenndrehzahl'1/min"),
    ("Nominal current'A", "Nennstrom'A"),
    ("Motor cos phi'", "Motor cos phi'"),
    ("Start function'", "Startfunktion'"),
    ("Stop function'", "Stoppfunktion'"),
    ("Ramp'", "Rampe'"),
    ("Coasting'", "Auslauf'"),
    ("Flying start'", "Fangschaltung'"),
    ("Output freq'Hz", "Ausgangsfreq.'Hz"),
    ("Motor speed'rpm", "Motordrehzahl'1/min"),
    ("Motor current'A", "Motorstrom'A"),
    ("Motor torque'%", "Motormoment'%"),
    ("DC voltage'V", "Zwischenkreis'V"),
    ("Heatsink temp'C", "Kuehlkoerper'C"),
    ("Drive status'", "Status'"),
    ("Ready'", "Bereit'"),
    ("Run'", "Betrieb'"),
    ("Fault'", "Stoerung'"),
    ("Power'kW", "Leistung'kW"),
    ("Switching freq'kHz", "Taktfrequenz'kHz"),
    ("Operating hours'h", "Betriebsstd.'h"),
    ("Direction'", "Drehrichtung'"),
    ("Forward'", "Vorwaerts'"),
    ("Reverse'", "Rueckwaerts'"),
    ("Motor power'kW", "Motorleistung'kW"),
    # Units, named by the unit references of the definitions.
    ("Hz'", "Hz'"),
    ("s'", "s'"),
    ("A'", "A'"),
    ("V'", "V'"),
    ("rpm'", "1/min'"),
    ("%'", "%'"),
    ("C'", "C'"),
    ("kW'", "kW'"),
    ("kHz'", "kHz'"),
    ("h'", "h'"),
    ("'", "'"),
]
HZ, SEC, AMP, VOLT, RPM, PCT, DEG, KW, KHZ, HOURS, NONE = range(0x5024, 0x502F)

# Firmware parameters: number, value item, name, decimals, limit kind, unit or list, min, max,
# selector, step, condition item.
FW_PARAMS = [
    (101, 0x300A, 4, 2, 0, HZ, 0, 32000, 0, 10, 0x2032),
    (102, 0x300B, 5, 2, 2, HZ, 0x300A, 32000, 0, 10, 0x2032),
    (103, 0x300C, 6, 1, 0, SEC, 1, 30000, 0, 1, 0x2032),
    (104, 0x300D, 7, 1, 0, SEC, 1, 30000, 0, 1, 0x2032),
    (107, 0x301A, 8, 1, 1, AMP, 1, 0x310A, 0, 1, 0x2032),
    (110, 0x3014, 9, 0, 0, VOLT, 180, 690, 0, 1, 0x2001),
    (111, 0x3015, 10, 2, 0, HZ, 3000, 32000, 0, 10, 0x2001),
    (112, 0x3016, 11, 0, 0, RPM, 300, 20000, 0, 10, 0x2001),
    (113, 0x3002, 12, 1, 0, AMP, 1, 32767, 0, 1, 0x2001),
    (114, 0x3017, 13, 2, 0, NONE, 30, 100, 0, 1, 0x2001),
    (115, 0x3018, 14, 0, 0, 0x7000, 0, 1, 0, 1, 0x2032),
    (116, 0x3019, 15, 0, 0, 0x7001, 0, 1, 5, 1, 0x2032),
    (118, 0x303B, 30, 1, 0, KHZ, 10, 160, 0, 1, 0x2032),
    (120, 0x301E, 31, 100, 0, HOURS, 0, 30000, 0, 1, 0x2032),
]

# Monitoring values of the firmware: item, name, decimals (or decimals item), switch, unit, min, max.
FW_MONITOR = [
    (0x200A, 0x5013, 2, 0, HZ, 0, 5000),
    (0x200B, 0x5014, 0, 0, RPM, 0, 3000),
    (0x200C, 0x5015, 1, 0, AMP, 0, 2000),
    (0x200D, 0x5016, 1, 0, PCT, -1000, 1000),
    (0x200E, 0x5017, 0, 0, VOLT, 0, 1000),
    (0x200F, 0x5018, 0, 0, DEG, 0, 120),
    (0x2010, 0x5019, 0, 0, 0x7002, 0, 2),
    (0x2011, 0x501D, 0x2012, 1, KW, 0, 1000),
    (0x2005, 0x5014, 0, 0, RPM, 0, 3000),
]

FW_VALUE_LISTS = [
    (0, [(0, 0x5010), (1, 0x5012)]),
    (1, [(0, 0x5011), (1, 0x5010)]),
    (2, [(0, 0x501A), (1, 0x501B), (2, 0x501C)]),
]


def area3_defaults():
    values = [0] * 300
    defaults = {2: 600, 10: 0, 11: 5000, 12: 30, 13: 30, 20: 400, 21: 5000, 22: 1440, 23: 85, 24: 0, 25: 0,
                26: 900, 30: 0, 39: 208, 40: 7, 50: 300, 59: 12, 265: 60, 266: 1500}
    for i, v in defaults.items():
        values[i] = v
    return values


def pair_records(last_record, variant):
    records = []
    for code in range(last_record + 1):
        if code < 5:
            records.append([])
        elif code == 20:
            records.append([(22, 1460), (12, 50 + variant), (40, 20)])
        else:
            records.append([(22, 1400 + 2 * code), (12, 20 + code + variant)])
    return records


def firmware(name, variant):
    lines = [q("Rotavel firmware default table"), q("Firmware %s" % name), "[HEADER_END]", q("TABLES"), "13"]
    for i in range(13):
        lines.append("%s,%d" % (q("SECTION%d" % (i + 1)), 0))
    defaults = area3_defaults()
    lines += [q("AREA3NAMES"), str(len(defaults) - 1)] + [q("P%d %d" % (i, v)) for i, v in enumerate(defaults)]
    lines += [q("AREA1NAMES"), "0", q("X 0")]
    lines += [q("TEXTS"), str(len(FW_TEXTS) - 1)]
    for language in range(10):
        for english, german in FW_TEXTS:
            lines.append(q(english if language == 0 else german if language == 1 else ""))
    lines += [q("PARAMETERS"), str(len(FW_PARAMS) - 1)]
    for p in FW_PARAMS:
        lines.append(",".join(num(v) for v in [p[1], 0x5000 + p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10]]))
    lines += [q("VALUEINFO"), str(len(FW_MONITOR) - 1)]
    for m in FW_MONITOR:
        lines.append(",".join(num(v) for v in m[:5]))
    columns = 1 + 2 * max(len(v) for _, v in FW_VALUE_LISTS)
    lines += [q("VALUELISTS"), "%d,%d,%d" % (len(FW_VALUE_LISTS) - 1, len(FW_VALUE_LISTS), columns - 1)]
    for row, entries in FW_VALUE_LISTS:
        lines.append(",".join(num(v) for v in [row, len(entries)] + [e[0] for e in entries] + [e[1] for e in entries]))
    lines += [q("DEFAULTS"), str(len(defaults) - 1)]
    for i in range(0, len(defaults), 20):
        lines.append(",".join(str(v) for v in defaults[i:i + 20]))
    records = pair_records(35, variant)
    last_pair = 3
    lines += [q("POWERPAIRS"), "%d,%d" % (len(records) - 1, last_pair)]
    for r in records:
        padded = r + [(0, 0)] * (last_pair + 1 - len(r))
        lines.append(",".join([str(len(r))] + ["%d,%d" % ab for ab in padded]))
    lines += [q("AUXILIARY"), "1", "0,0", "1,1"]
    lines += [q("SPARE"), "0,0", "0,0,0"]
    lines += [q("NAMES"), "0", q("X 0")]
    lines += [q("NUMBERS"), str(len(FW_PARAMS) - 1), ",".join(str(p[0]) for p in FW_PARAMS)]
    lines += [q("CHECKS"), "0,1", "0,0"]
    write(os.path.join(DATA, "FIRM", name + ".as2"), lines)


def application(path, header, names, texts, sections):
    lines = [q("AP2VER"), q(header["version"]), q(header["identity"]), str(header["code"]), q("x"),
             q(header["groupLimit"]), q("x"), q(header["operating"]), q("x"), q("x"), q("x"), q("x")]
    languages = header["languages"]
    lines += [str(len(languages) - 1), "1"] + ["%s,%s" % (q(code), q(str(ref))) for code, ref in languages]
    lines += [q(n) for n in names]
    lines += ["%d,%d" % (header["area1Last"], header["area3Last"])]
    lines += [q("GROUPNAMES"), str(len(texts) - 1)]
    for column in range(len(languages)):
        lines += [q(t[column] if column < len(t) else t[0]) for t in texts]
    lines += sections
    write(path, lines)


def standard():
    texts = [
        ("Application", "Applikation"), ("Inputs", "Eingaenge"), ("Speed control", "Drehzahl"),
        ("Ref source", "Sollwertquelle"), ("Preset speed 1", "Festdrehzahl 1"), ("Preset speed 2", "Festdrehzahl 2"),
        ("Ref scale", "Sollwertskala"), ("Analog in mode", "Analogmodus"), ("Hz", "Hz"), ("%", "%"),
        ("Keypad", "Bedienfeld"), ("Analog in 1", "Analogeing. 1"), ("Fieldbus", "Feldbus"),
        ("0-10 V", "0-10 V"), ("4-20 mA", "4-20 mA"), ("PID gain", "PID Verstaerk."),
        ("PID setpoint", "PID Sollwert"), ("Speed ref", "Drehzahlsollw."), ("Torque ref", "Momentsollw."),
        ("Start/Stop", "Start/Stopp"), ("Jog", "Tippen"), ("Run state", "Laufzustand"),
        ("Fault reset", "Quittieren"), ("Motor temp", "Motortemp."), ("C", "C"), ("Language", "Sprache"),
        ("Ref actual", "Sollw. Istwert"), ("s", "s"),
    ]
    # Fields: value item, name, decimals, limit kind, unit or list, min, max, selector, step, condition.
    # A limit from 0x1000 to 0x1FFF or 0x3000 to 0x3FFF reads as an item of area 1 or 3 where the
    # kind bits decide (the operating window), so plain limits stay outside those ranges.
    parameters = [
        (0x1000, 0x4003, 0, 0, 0x6000, 0, 2, 0, 1, 0x2032),
        (0x1001, 0x4004, 2, 1, 0x4008, 0, 0x300B, 0, 10, 0x2032),
        (0x1002, 0x4005, 2, 3, 0x4008, 0x300A, 0x300B, 0, 10, 0x2032),
        (0x1003, 0x4006, 0x1005, 0, 0x4009, 0, 10000, 0, 1, 0x2032),
        (0x1004, 0x4007, 0, 0, 0x6001, 0, 1, 3, 1, 0x2001),
        (0x1006, 0x400F, 1, 0, 0x4009, 0, 1000, 0, 5, 0x2032),
        (0x1007, 0x4010, 162, 0, 0x4009, 0, 30000, 0, 1, 0x2032),
        (0x1008, 0x4011, 2, 0, 0x4008, 0, 10000, 0, 10, 0x2032),
        (0x1009, 0x4012, 1, 0, 0x4009, 0, 1000, 0, 10, 0x2032),
    ]
    area1 = [1, 1000, 2000, 5000, 0, 2, 50, -1, 2500, 500] + [0] * 11
    sections = [q("VALUELISTSTART")] + lst([0, 7])
    sections += [q("VALUELISTS")] + lst([3, 0, 1, 2, 0x400A, 0x400B, 0x400C, 2, 0, 1, 0x400D, 0x400E])
    sections += [q("PARAMETERS")] + table(parameters, 10)
    sections += [q("AREA1VALUES")] + lst(area1)
    sections += [q("ACTUALVALUES")] + table([(0x2013, 0x4017, 0, 0, 0x4018, 0, 150),
                                             (0x2015, 0x401A, 2, 0, 0x4008, 0, 5000)], 7)
    sections += [q("OPERATINGDEFS")] + table([(0,), (0, 0x9007, 60, 61, 0x2015), (0, 0x9008, 62, 63, 0x200D)], 5)
    sections += [q("LASTGROUP"), "3", "1"]
    groups = [
        (0x4000, 0),
        (0x5002, 6, 0xB000 + 101, 0xB000 + 102, 0xB000 + 103, 0xB000 + 104, 0xB000 + 115, 0xB000 + 116),
        (0x4002, 8, 0x9000, 0x9001, 0x9002, 0x9003, 0x9004, 0x9005, 0x9006, 0xB000 + 118),
        (0x5003, 7, 0xB000 + 110, 0xB000 + 111, 0xB000 + 112, 0xB000 + 113, 0xB000 + 114, 0xB000 + 107,
         0xB000 + 120),
    ]
    sections += table(groups, 10)
    sections += [q("ACTUALCHOICE")] + lst([7, 0xA00A, 0xA00B, 0xA00C, 0xA00D, 0xA011, 0x8000, 0x8001])
    sections += [q("OPERATINGCHOICE")] + lst([2, 1, 2])
    sections += [q("OPERATINGTABLE")] + table([(0, 0xA010), (0, 0xA00A), (0, 0x8001), (0, 0)], 2)
    sections += [q("AREA3"), "299", "1", "12,50", "13,50"]
    sections += [q("REFERENCEDEFS")] + table([(0,), (0, 0x4013, 0x2001, 0, 70), (0, 0x4014, 0x2016, 0, 71),
                                              (0, 0)], 5)
    sections += [q("TRENDSIGNALS")] + table([(0xA00A, 0, 0, 5000), (0xA00C, 1, 0, 0x301A), (0xA00D, 2, 0x201E, 1000),
                                             (0xA00B, 3, 0x201F, 0x2020), (0x8000, 0, 0, 150), (0,)], 4)
    sections += [q("OPERATINGITEMS")] + lst([2, 0x2015, 0x1008, 0, 0, 0x2010, 0x200D, 0x1009, 0, 0, 0x200A,
                                             2, 0x2016, 0x2013, 1, 0x2011])
    header = {"version": "1.0", "identity": "STANDRD1", "code": 1, "groupLimit": "-", "operating": "1",
              "languages": [(" ", 0x5000), ("J", 0x5001)], "area1Last": 20, "area3Last": 60}
    names = ["Standard", "Standard DE"] + [" " * 16] * 8
    application(os.path.join(DATA, "APPLICAT", "Standard", "STANDRD.AP2"), header, names, texts, sections)


def pump():
    texts = [("Pump control", "Pumpe"), ("Min pressure", "Min Druck"), ("bar", "bar"), ("Pump mode", "Pumpenmodus"),
             ("Single", "Einzeln"), ("Cascade", "Kaskade")]
    parameters = [
        (0x1000, 0x4001, 1, 0, 0x4002, 0, 100, 0, 1, 0x2032),
        (0x1001, 0x4003, 0, 0, 0x6000, 0, 1, 0, 1, 0x2032),
    ]
    sections = [q("VALUELISTSTART")] + lst([0])
    sections += [q("VALUELISTS")] + lst([2, 0, 1, 0x4004, 0x4005])
    sections += [q("PARAMETERS")] + table(parameters, 10)
    sections += [q("AREA1VALUES")] + lst([25, 0, 0, 0, 0, 0])
    sections += [q("ACTUALVALUES")] + table([(0x2013, 0x4001, 1, 0, 0x4002, 0, 100)], 7)
    sections += [q("OPERATINGDEFS")] + table([(0,)], 5)
    sections += [q("LASTGROUP"), "2", "1"]
    sections += table([(0x4000, 0), (0x4000, 2, 0x9000, 0x9001), (0x5002, 2, 0xB000 + 101, 0xB000 + 102)], 4)
    sections += [q("ACTUALCHOICE")] + lst([2, 0xA00A, 0x8000])
    sections += [q("OPERATINGCHOICE")] + lst([0])
    sections += [q("OPERATINGTABLE")] + table([(0, 0xA00A), (0, 0)], 2)
    sections += [q("AREA3"), "10", "0", "12,80"]
    sections += [q("REFERENCEDEFS")] + table([(0,), (0, 0)], 5)
    sections += [q("TRENDSIGNALS")] + table([(0xA00A, 0, 0, 5000), (0,)], 4)
    sections += [q("OPERATINGITEMS")] + lst([0, 1, 0x2013, 0])
    header = {"version": "1", "identity": "PUMPFAN1", "code": 2, "groupLimit": "2", "operating": "0",
              "languages": [(" ", 0x5000), ("J", 0x5001)], "area1Last": 5, "area3Last": 30}
    names = ["Pump and fan", " " * 16] + [" " * 16] * 8
    application(os.path.join(DATA, "APPLICAT", "Pump", "PUMPFAN.AP2"), header, names, texts, sections)


if __name__ == "__main__":
    firmware("ROTFW30", 0)
    firmware("ROTFW31", 5)
    standard()
    pump()
