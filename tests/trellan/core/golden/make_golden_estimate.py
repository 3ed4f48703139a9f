#!/usr/bin/env python3
"""Writes the golden deck estimate file and the field table the tests check it with.

Everything here is typed from the record table of the deck estimate file; nothing is read from the program. Every
place in the file gets a value of its own (a field carried twice holds one value, written in both places), so a
field written or read in the wrong place shows. Run it from anywhere; it rewrites the files next to it:

    deck.ast                   the golden file, CR LF lines (846)
    golden_estimate_fields.h   X-macro tables: each field with its type and the value the golden file holds
                               (format it with clang-format afterwards)
"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# Records 2 to 38: (field, kind). Kinds: single, integer, variant, empty (written empty, read and dropped),
# empty_text (an empty text in quotes, read and dropped), text, fixed15.
S, I, V, E, ET, T, F15 = 'single', 'integer', 'variant', 'empty', 'empty_text', 'text', 'fixed15'


def singles(names):
    return [(n, S) for n in names.split()]


def user_rows(rows):
    return [('user_rows[%d].%s' % (k - 1, part), S) for k in rows for part in ('cost', 'labor', 'qty')]


RECORDS = [
    singles('roofing_tar_paper_cost slab_mesh_per_sqft slab_mesh_sqft slab_concrete_cost slab_concrete_yards '
            'slab_labor_cost'),
    singles('flojoist_one_joists flojoist_one_total_feet flojoist_one_wood_cost flojoist_one_labor_cost '
            'flojoist_two_joists flojoist_two_total_feet flojoist_two_wood_cost flojoist_two_labor_cost'),
    singles(' '.join('flojoist_%s_size_%s' % (s, z) for s in ('one', 'two')
                     for z in ('2x4', '2x6', '2x8', '2x10', '2x12', '4x4', '4x6'))),
    singles('form_decking_labor_cost form_decking_wood_cost form_decking_wood_length_feet '
            'form_decking_board_width_inches post_form_wood_cost_4x4 post_form_wood_cost_4x6 post_form_wood_cost_6x6 '
            'post_form_pieces_4x4 post_form_pieces_4x6 post_form_pieces_6x6'),
    singles('post_form_labor_cost_4x4 post_form_labor_cost_4x6 post_form_labor_cost_6x6 post_form_feet_4x4 '
            'post_form_feet_4x6 post_form_feet_6x6'),
    singles('post_form_post_length_4x4 post_form_post_length_4x6 post_form_post_length_6x6 railing_form_labor_2x4 '
            'railing_form_cost_2x4 railing_form_feet_2x4 railing_form_labor_2x6 railing_form_cost_2x6'),
    # N, N, V, then six N: the fourth is the 2x8 rail feet.
    singles('railing_form_feet_2x6 railing_form_labor_2x8') + [('railing_form_cost_2x8', V)] +
    singles('railing_form_feet_2x8 ver_railing_main_wood_2x4 ver_railing_main_feet_2x4 ver_railing_main_labor_2x4 '
            'ver_railing_main_post_length_2x4 ver_railing_main_posts_2x4'),
    singles('ver_railing_main_wood_2x6 ver_railing_main_feet_2x6 ver_railing_main_labor_2x6 '
            'ver_railing_main_post_length_2x6 ver_railing_main_posts_2x6 ver_railing_main_wood_4x4 '
            'ver_railing_main_feet_4x4 ver_railing_main_labor_4x4 ver_railing_main_post_length_4x4'),
    singles('ver_railing_main_posts_4x4 ver_railing_main_wood_4x6 ver_railing_main_feet_4x6 '
            'ver_railing_main_labor_4x6 ver_railing_main_post_length_4x6 ver_railing_main_posts_4x6 '
            'ver_railing_main_wood_6x6 ver_railing_main_feet_6x6 ver_railing_main_labor_6x6'),
    singles('ver_railing_main_post_length_6x6 ver_railing_main_posts_6x6 ver_railing_mid_wood_2x2 '
            'ver_railing_mid_feet_2x2 ver_railing_mid_labor_2x2 ver_railing_mid_length_2x2 ver_railing_mid_pieces_2x2 '
            'ver_railing_mid_wood_2x4 ver_railing_mid_feet_2x4'),
    singles('ver_railing_mid_labor_2x4 ver_railing_mid_length_2x4 ver_railing_mid_pieces_2x4 ver_railing_mid_wood_4x4 '
            'ver_railing_mid_feet_4x4 ver_railing_mid_labor_4x4 ver_railing_mid_length_4x4 ver_railing_mid_pieces_4x4'),
    singles('ver_railing_lattice_cost_2x8 ver_railing_lattice_sheets_2x8 ver_railing_lattice_sqft_2x8 '
            'ver_railing_lattice_labor_2x8 ver_railing_lattice_cost_4x8 ver_railing_lattice_sheets_4x8 '
            'ver_railing_lattice_sqft_4x8 ver_railing_lattice_labor_4x8'),
    singles('pier_form_half_sacks pier_form_half_sack_cost pier_form_half_sack_labor pier_form_half_sack_unused_b '
            'pier_form_two_thirds_sacks pier_form_two_thirds_sack_cost pier_form_two_thirds_sack_labor '
            'pier_form_two_thirds_sack_unused_b pier_form_yards pier_form_yards_cost pier_form_yards_labor') +
    [(None, E)] + singles('pier_form_half_sack_listed_qty pier_form_two_thirds_sack_listed_qty'),
    singles('rafter_section1_wood_cost rafter_section1_labor_cost rafter_section1_wood_feet rafter_section1_count '
            'rafter_section1_length rafter_section1_size_2x4 rafter_section1_size_2x6 rafter_section1_size_2x8 '
            'rafter_section1_size_2x10 rafter_section1_size_2x12 rafter_section1_size_4x4 rafter_section1_size_4x6'),
    singles('rafter_section2_wood_cost rafter_section2_labor_cost rafter_section2_wood_feet rafter_section2_count '
            'rafter_section2_length rafter_section2_size_2x4 rafter_section2_size_2x6 rafter_section2_size_2x8 '
            'rafter_section2_size_2x10 rafter_section2_size_2x12 rafter_section2_size_4x4 rafter_section2_size_4x6'),
    singles('roofsheet_section1_sheets roofsheet_section1_sheet_cost roofsheet_section1_labor_cost '
            'roofsheet_section1_other_linear_feet roofsheet_section1_other_wood_cost '
            'roofsheet_section1_other_labor_cost roofsheet_section1_sheets roofsheet_section2_sheet_cost '
            'roofsheet_section2_labor_cost roofsheet_section2_sheets roofsheet_section2_other_linear_feet'),
    singles('roofsheet_section1_other_linear_feet roofsheet_section2_other_wood_cost '
            'roofsheet_section2_other_labor_cost columns_column_cost_4x4 columns_column_cost_4x6 '
            'columns_column_cost_6x6 columns_column_feet_4x4 columns_column_feet_4x6 columns_column_feet_6x6 '
            'columns_column_labor columns_column_count columns_column_length_feet columns_beam_length_feet'),
    singles('columns_beam_cost_2x6 columns_beam_cost_2x8 columns_beam_cost_2x10 columns_beam_cost_4x4 '
            'columns_beam_cost_4x6 columns_beam_cost_6x6 columns_beam_count columns_beam_feet_2x6 '
            'columns_beam_feet_2x8 columns_beam_feet_2x10 columns_beam_feet_4x4 columns_beam_feet_4x6 '
            'columns_beam_feet_6x6 columns_beam_labor'),
    singles('stair_form_stringer_length_feet stair_form_stringer_count stair_form_width_inches stair_form_tread_feet '
            'stair_form_tread_boards stair_form_labor_cost stair_form_wood_cost') +
    [('stair_form_2x10_chosen', I), ('stair_form_2x12_chosen', I)],
    singles('form1_joist_hangers_cost form1_joist_hangers_labor form1_joist_hangers_qty '
            'form1_metal_post_brackets_cost form1_metal_post_brackets_labor form1_metal_post_brackets_qty'),
    singles('form1_nails_cost form1_nails_labor form1_nails_qty form1_screws_cost form1_screws_labor '
            'form1_screws_qty form1_bolts_cost form1_bolts_labor form1_bolts_qty'),
    singles('form1_misc_hardware_cost form1_misc_hardware_labor form1_misc_hardware_qty form1_paint_cost '
            'form1_paint_labor form1_paint_qty form1_stain_cost form1_stain_labor form1_stain_qty'),
    singles('form1_deck_sealer_cost form1_deck_sealer_labor form1_deck_sealer_qty form1_labor_digging_cost '
            'form1_labor_digging_labor form1_labor_digging_qty form1_labor_misc_cost form1_labor_misc_labor '
            'form1_labor_misc_qty'),
    singles('form1_labor_layout_cost form1_labor_layout_labor form1_labor_layout_qty form1_store_bought_piers_cost '
            'form1_store_bought_piers_labor form1_store_bought_piers_qty form1_blueprints_cost form1_blueprints_labor '
            'form1_blueprints_qty'),
    singles('form1_building_permit_cost form1_building_permit_labor form1_building_permit_qty') +
    [(None, E), (None, E), (None, E)] + singles('form1_facia_wood_cost form1_facia_wood_labor form1_facia_wood_qty'),
    singles('pier_form_pier_count ver_railing_lattice_length_2x8 ver_railing_lattice_length_4x8 '
            'stair_form_stringer_feet roofing_squares') + user_rows([3]),
    user_rows([4, 5, 6]),
    user_rows([7, 8, 9]),
    user_rows([10]) + singles('project_name_square_feet'),
    [(n, I) for n in 'flojoist_included ver_railing_included form_decking_included slab_included '
     'pier_form_included post_form_included rafter_included'.split()],
    [(n, I) for n in 'roofing_included roofsheet_included columns_included railing_form_included '
     'stair_form_included'.split()],
    [(None, ET)] + [(n, T) for n in 'project_name_project_name project_name_customer_name '
                    'project_name_address'.split()],
    [(n, T) for n in 'project_name_city project_name_state project_name_zip_code project_name_phone'.split()],
    [('project_name_fax', T), ('user_rows[4].unit', F15), ('user_rows[4].name', F15), ('user_rows[4].unit', F15)],
    [('user_rows[5].name', F15), ('user_rows[5].unit', F15), ('user_rows[6].name', F15), ('user_rows[6].unit', F15)],
    [('user_rows[7].name', F15), ('user_rows[7].unit', F15), ('user_rows[8].name', F15), ('user_rows[8].unit', F15)],
    [('user_rows[9].name', F15), ('user_rows[9].unit', F15)],
]

FIELD_COUNTS = [6, 8, 14, 10, 6, 8, 9, 9, 9, 9, 8, 8, 14, 12, 12, 11, 13, 14, 9, 6, 9, 9, 9, 9, 9, 8, 9, 9, 4, 7, 5,
                4, 4, 4, 4, 4, 2]


def as_single(value):
    return struct.unpack('f', struct.pack('f', value))[0]


def single_text(value):
    """The shortest digits that read back to the stored single."""
    stored = as_single(value)
    text = next(t for t in ('%.*f' % (p, stored) for p in range(0, 10)) if as_single(float(t)) == stored)
    return text[:-2] if text.endswith('.0') else text


def list_cell(prefix, row, col):
    return '%s r%d c%d' % (prefix, row, col)


def estimate_values():
    """(file lines, {field: (kind, value in the file, value in C++)})."""
    values = {}
    lines = ['100']
    n = 0
    for record in RECORDS:
        fields = []
        for name, kind in record:
            n += 1
            if kind == E:
                fields.append('')
                continue
            if kind == ET:
                fields.append('""')
                continue
            if name not in values:
                if kind == S:
                    # a tenth no single holds exactly, so only the shortest single digits write it back as typed
                    text = single_text(n + 0.1)
                    values[name] = (kind, text, text)
                elif kind == I:
                    values[name] = (kind, str(n), str(n))
                elif kind == V:
                    # a number with more digits than a single keeps
                    values[name] = (kind, '%d.123456789' % n, '%d.123456789' % n)
                elif kind == T:
                    text = 'Text %d %s' % (n, name.replace('project_name_', ''))
                    values[name] = (kind, '"%s"' % text, 'QStringLiteral("%s")' % text)
                else:
                    text = ('Row %s %s' % (int(name[10]) + 1, name.split('.')[1])).ljust(15)
                    assert len(text) == 15
                    values[name] = (kind, '"%s"' % text, 'QStringLiteral("%s")' % text)
            assert values[name][0] == kind, name
            fields.append(values[name][1])
        lines.append(','.join(fields))
    for prefix in ('Materials', 'Labour'):
        for row in range(1, 102):
            for col in range(1, 5):
                lines.append('"%s"' % list_cell(prefix, row, col))
    return lines, values


C_TYPES = {S: 'float', I: 'std::int16_t'}


def header(values):
    out = ['// Written by make_golden_estimate.py from the record table; do not edit.', '#pragma once', '',
           '// deck.ast: (field, type, value)', '#define GOLDEN_DECK_ESTIMATE_NUMBERS(F) \\']
    numbers = [(k, v) for k, v in values.items() if v[0] in C_TYPES]
    for i, (name, (kind, _, value)) in enumerate(numbers):
        out.append('    F(%s, %s, %s)%s' % (name, C_TYPES[kind], value, ' \\' if i + 1 < len(numbers) else ''))
    out += ['', '// (field, value): texts, and fixed texts of 15 characters', '#define GOLDEN_DECK_ESTIMATE_TEXTS(F) \\']
    texts = [(k, v) for k, v in values.items() if v[0] in (T, F15)]
    for i, (name, (kind, _, value)) in enumerate(texts):
        out.append('    F(%s, %s)%s' % (name, value, ' \\' if i + 1 < len(texts) else ''))
    out += ['', '// (field, value): the variant, a number', '#define GOLDEN_DECK_ESTIMATE_VARIANTS(F) \\']
    variants = [(k, v) for k, v in values.items() if v[0] == V]
    for i, (name, (kind, _, value)) in enumerate(variants):
        out.append('    F(%s, %s)%s' % (name, value, ' \\' if i + 1 < len(variants) else ''))
    out += ['', '// A cell of the golden lists: "Materials r<row> c<column>", "Labour r<row> c<column>"',
            '#define GOLDEN_DECK_LIST_CELL(prefix, row, col) \\',
            '    (QStringLiteral(prefix " r") + QString::number(row) + QStringLiteral(" c") + QString::number(col))',
            '']
    return '\n'.join(out)


def main():
    assert [len(r) for r in RECORDS] == FIELD_COUNTS
    lines, values = estimate_values()
    assert len(lines) == 846
    with open(os.path.join(HERE, 'deck.ast'), 'wb') as f:
        f.write(''.join(line + '\r\n' for line in lines).encode('ascii'))
    with open(os.path.join(HERE, 'golden_estimate_fields.h'), 'w') as f:
        f.write(header(values))


if __name__ == '__main__':
    main()
