#!/usr/bin/env python3
"""Writes the golden deck cost file and the field table the tests check it with.

Everything here is typed from the record table of the deck cost file; nothing is read from the program. Every
place in the file gets a value of its own (a field carried twice holds one value, written in both places), so a
field written or read in the wrong place shows. Run it from anywhere; it rewrites the files next to it:

    deck.dst          the golden file, CR LF lines
    golden_fields.h   an X-macro table: each field by name with its type, the value the golden file holds and
                      the record in which it is first read (format it with clang-format afterwards)
"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# The cost file, record by record: (field, kind); kinds single (S) and double (D).
COST_RECORDS = [
    [  # record 1
        ('cost2_roof_sheet_4x8_per_sheet', 'single'),
        ('cost2_roof_sheet_labor_per_sqft', 'single'),
        ('cost2_roof_other_per_foot', 'single'),
        ('cost2_roof_other_labor_per_foot', 'single'),
        ('cost2_roofing_per_square', 'single'),
        ('cost2_roofing_labor_per_square', 'single'),
        ('cost2_concrete_per_yard', 'double'),
        ('cost2_concrete_labor_per_yard', 'double'),
        ('costform_framing_labor_per_foot', 'single'),
        ('cost2_tar_paper_per_sqft', 'single'),
    ],
    [  # record 2
        ('flojoist_wood_per_foot', 'double'),
        ('costform_framing_labor_per_foot', 'single'),  # second copy of record 1 field 9
        ('cost2_decking_wood_per_foot', 'double'),
        ('cost2_decking_labor_per_foot', 'double'),
        ('costform_post_4x4_wood_per_foot', 'single'),
        ('costform_post_4x6_wood_per_foot', 'single'),
        ('costform_post_6x6_wood_per_foot', 'single'),
        ('costform_post_labor_per_foot', 'single'),
        ('cost_file_spare_1', 'single'),
        ('costform_stair_labor_per_foot', 'single'),
    ],
    [  # record 3
        ('costform_railing_2x2_wood_per_foot', 'single'),
        ('costform_railing_4x4_wood_per_foot', 'single'),
        ('costform_railing_4x6_wood_per_foot', 'single'),
        ('costform_railing_6x6_wood_per_foot', 'single'),
        ('costform_railing_2x4_wood_per_foot', 'single'),
        ('costform_railing_2x6_wood_per_foot', 'single'),
        ('costform_railing_2x8_wood_per_foot', 'single'),
        ('costform_railing_labor_per_foot', 'single'),
    ],
    [  # record 4
        ('cost_file_spare_2', 'single'),
        ('cost_file_spare_3', 'single'),
        ('cost_file_spare_4', 'single'),
        ('cost_file_spare_5', 'single'),
        ('cost_file_spare_6', 'single'),
        ('cost_file_spare_7', 'single'),
        ('cost_file_spare_1', 'single'),  # second copy of record 2 field 9
        ('cost2_pier_labor_each', 'single'),
        ('cost2_half_sack_each', 'single'),
        ('cost2_two_thirds_sack_each', 'single'),
    ],
    [  # record 5
        ('cost_file_spare_8', 'single'),
        ('costform_framing_2x4_wood_per_foot', 'single'),
        ('costform_framing_2x6_wood_per_foot', 'single'),
        ('costform_framing_2x8_wood_per_foot', 'single'),
        ('costform_framing_2x10_wood_per_foot', 'single'),
        ('costform_framing_2x12_wood_per_foot', 'single'),
        ('costform_framing_4x4_wood_per_foot', 'single'),
        ('costform_framing_4x6_wood_per_foot', 'single'),
        ('costform_framing_6x6_wood_per_foot', 'single'),
        ('cost_file_spare_9', 'single'),
        ('costform_lattice_2x8_per_sheet', 'single'),
        ('costform_lattice_4x8_per_sheet', 'single'),
    ],
]


def as_single(value):
    return struct.unpack('f', struct.pack('f', value))[0]


def number_text(kind, value):
    """The shortest digits that read back to the stored value at the field's precision."""
    if kind == 'double':
        text = repr(float(value))
    else:
        stored = as_single(value)
        text = next(t for t in ('%.*f' % (p, stored) for p in range(0, 10)) if as_single(float(t)) == stored)
    return text[:-2] if text.endswith('.0') else text


def cost_values():
    """(file lines, {field: (kind, value text, first record)})."""
    values = {}
    lines = []
    n = 0
    for rec, record in enumerate(COST_RECORDS, 1):
        fields = []
        for name, kind in record:
            n += 1
            if name not in values:
                # Singles: a tenth that no single holds exactly, so only the shortest single digits write it
                # back as typed; doubles: more digits than a single keeps.
                value = n + 0.1 if kind == 'single' else n + 0.123456789
                values[name] = (kind, number_text(kind, value), rec)
            assert values[name][0] == kind, name
            fields.append(values[name][1])
        lines.append(','.join(fields))
    return lines, values


C_TYPES = {'single': 'float', 'double': 'double'}


def header(values):
    rows = [(name, C_TYPES[kind], text, str(rec)) for name, (kind, text, rec) in values.items()]
    out = ['// Written by make_golden.py from the record table; do not edit.', '#pragma once', '',
           '// deck.dst: (field, type, value, the record in which it is first read)',
           '#define GOLDEN_DECK_COSTS(F) \\']
    for i, row in enumerate(rows):
        out.append('    F(%s)%s' % (', '.join(row), ' \\' if i + 1 < len(rows) else ''))
    return '\n'.join(out) + '\n'


def main():
    assert [len(r) for r in COST_RECORDS] == [10, 10, 8, 10, 12]
    lines, values = cost_values()
    # 39 unit costs and nine reserved values; the two second copies make the 50 places.
    assert len(values) == 48
    assert len([v for v in values if v.startswith('cost_file_spare_')]) == 9
    with open(os.path.join(HERE, 'deck.dst'), 'wb') as f:
        f.write(''.join(line + '\r\n' for line in lines).encode('ascii'))
    with open(os.path.join(HERE, 'golden_fields.h'), 'w') as f:
        f.write(header(values))


if __name__ == '__main__':
    main()
