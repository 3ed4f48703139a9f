#!/usr/bin/env python3
"""Writes the golden house files and the field tables the tests check them with.

Everything here is typed from the record tables of the house cost file, the house estimate file and the
estimate record; nothing is read from the program. Every field gets a value of its own, so a field written
or read in the wrong place shows. Run it from anywhere; it rewrites the files next to it:

    house.cst, house.est   the golden files, CR LF lines
    golden_fields.h        X-macro tables: each field by name with the value the golden file holds, the fields
                           the estimate file does not carry, the general items in record order, and what New
                           Project keeps and zeroes (format it with clang-format afterwards)
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))

# The cost file, record by record: (field, kind); None marks a spare field, written empty.
# Kinds: single, double, text20 and text6 (fixed-length texts), spare.
COST_RECORDS = [
    [  # record 1
        ('cost_concrete_footings_per_yard', 'single'),
        ('cost_concrete_footings_labor_per_yard', 'single'),
        ('cost_concrete_stemwall_per_yard', 'double'),
        ('cost_concrete_stemwall_labor_per_yard', 'double'),
        ('cost_concrete_slab_per_yard', 'double'),
        ('cost_concrete_slab_labor_per_yard', 'double'),
    ],
    [  # record 2
        ('cost_grout_per_yard', 'double'),
        ('cost_grout_labor_per_yard', 'double'),
        ('cost_grout_block_per_yard', 'double'),
        (None, 'spare'),
        ('cost_rebar_footing_per_foot', 'double'),
        (None, 'spare'),
    ],
    [  # record 3
        ('cost_rebar_stemwall_per_foot', 'double'),
        (None, 'spare'),
        ('cost_rebar_blockwall_per_foot', 'double'),
        ('cost_file_spare', 'double'),
        ('cost_rebar_other_per_foot', 'double'),
        ('cost_rebar_other_labor_per_foot', 'double'),
    ],
    [  # record 4
        ('cost_rebar_other_labor_per_foot', 'double'),
        ('cost_block_each', 'double'),
        ('cost_block_labor_each', 'double'),
        ('rockcost_half_4x8_per_sheet', 'double'),
        ('rockcost_half_4x10_per_sheet', 'double'),
        ('rockcost_half_4x12_per_sheet', 'double'),
        ('rockcost_five_eighths_4x8_per_sheet', 'double'),
        ('rockcost_five_eighths_4x10_per_sheet', 'double'),
        ('rockcost_five_eighths_4x12_per_sheet', 'double'),
        ('rockcost_half_labor_per_sqft', 'double'),
        ('rockcost_five_eighths_labor_per_sqft', 'double'),
    ],
    [  # record 5
        ('cost_roofing_per_square', 'double'),
        ('cost_roofing_labor_per_square', 'double'),
        ('cost_roofing_paper_per_sqft', 'double'),
        ('cost_roofing_paper_labor', 'double'),
        ('cost_wood_2x4_wall_per_foot', 'double'),
        ('cost_wood_2x4_wall_labor_per_foot', 'double'),
        ('cost_wood_2x6_wall_per_foot', 'double'),
        ('cost_wood_2x6_wall_labor_per_foot', 'double'),
    ],
    [  # record 6
        ('cost_wood_rafter_per_foot', 'double'),
        ('cost_wood_rafter_labor_per_foot', 'double'),
        ('cost_wood_ceiling_joist_per_foot', 'double'),
        ('cost_wood_ceiling_joist_labor_per_foot', 'double'),
        ('cost_wood_floor_joist_per_foot', 'double'),
        ('cost_wood_floor_joist_labor_per_foot', 'double'),
    ],
    [  # record 7
        ('cost_roof_sheeting_per_sheet', 'double'),
        ('cost_roof_sheeting_labor_per_sqft', 'double'),
        ('cost_roof_sheeting_other_per_foot', 'double'),
        ('cost_roof_sheeting_other_labor_per_foot', 'double'),
        ('cost_floor_sheeting_per_sheet', 'double'),
        ('cost_floor_sheeting_labor_per_sqft', 'double'),
    ],
    [  # record 8
        ('cost_floor_sheeting_other_per_foot', 'double'),
        ('cost_floor_sheeting_other_labor_per_foot', 'double'),
        ('cost_siding_4x8_per_sheet', 'double'),
        ('cost_siding_4x8_labor_per_sqft', 'double'),
        ('cost_siding_other_per_foot', 'double'),
        ('cost_siding_other_labor_per_foot', 'double'),
        ('cost_siding_4x9_per_sheet', 'double'),
        ('cost_siding_4x9_labor_per_sqft', 'double'),
    ],
    [  # record 9
        ('cost_trench_tractor_per_hour', 'double'),
        ('cost_trench_labor_per_hour', 'double'),
        ('cost_basement_tractor_per_hour', 'double'),
        ('cost_basement_labor_per_hour', 'double'),
        (None, 'spare'),
        (None, 'spare'),
        (None, 'spare'),
        (None, 'spare'),
    ],
    [  # record 10
        (None, 'spare'),
        (None, 'spare'),
        ('cost_wire_mesh_slab_per_sqft', 'single'),
        ('electcost_outlet_each', 'single'),
        ('electcost_switch_each', 'single'),
        ('electcost_gang_box_each', 'single'),
        ('electcost_wire14_per_foot', 'single'),
        ('electcost_wire12_per_foot', 'single'),
    ],
    [  # record 11
        ('electcost_wire10_per_foot', 'single'),
        ('electcost_wire8_per_foot', 'single'),
        ('electcost_wire6_per_foot', 'single'),
        ('electcost_wire14_labor_per_foot', 'single'),
        ('electcost_wire12_labor_per_foot', 'single'),
        ('electcost_wire10_labor_per_foot', 'single'),
        ('electcost_wire8_labor_per_foot', 'single'),
        ('electcost_wire6_labor_per_foot', 'single'),
        ('electcost_panel_100a', 'single'),
    ],
    [  # record 12
        ('electcost_panel_125a', 'single'),
        ('electcost_panel_150a', 'single'),
        ('electcost_panel_200a', 'single'),
        ('electcost_panel_400a', 'single'),
        ('electcost_panel_user', 'single'),
        ('electcost_dryer_each', 'single'),
        ('electcost_stove_each', 'single'),
        ('electcost_water_heater_each', 'single'),
        ('electcost_panel_wire_per_foot', 'single'),
        ('electcost_panel_wire_labor_per_foot', 'single'),
    ],
    [  # record 13
        ('plumcost_kitchen_sink_each', 'single'),
        ('plumcost_bathroom_sink_each', 'single'),
        ('plumcost_shower_stall_each', 'single'),
        ('plumcost_bathtub_each', 'single'),
        ('plumcost_toilet_each', 'single'),
        ('plumcost_abs_1_5in_per_foot', 'single'),
        ('plumcost_abs_2in_per_foot', 'single'),
    ],
    [  # record 14
        ('plumcost_abs_3in_per_foot', 'single'),
        ('plumcost_abs_4in_per_foot', 'single'),
        ('plumcost_copper_0_5in_per_foot', 'single'),
        ('plumcost_kitchen_sink_labor_each', 'single'),
        ('plumcost_bathroom_sink_labor_each', 'single'),
        ('plumcost_shower_stall_labor_each', 'single'),
        ('plumcost_bathtub_labor_each', 'single'),
    ],
    [  # record 15
        ('plumcost_abs_2in_labor_per_foot', 'single'),
        ('plumcost_abs_3in_labor_per_foot', 'single'),
        ('plumcost_abs_4in_labor_per_foot', 'single'),
        ('plumcost_copper_0_5in_labor_per_foot', 'single'),
        ('plumcost_toilet_labor_each', 'single'),
        ('plumcost_abs_1_5in_labor_per_foot', 'single'),
        ('insulat_cost_r11_per_sqft', 'single'),
        ('insulat_cost_r19_per_sqft', 'single'),
        ('insulat_cost_custom_per_sqft', 'single'),
    ],
    [  # record 16
        ('electcost_panel_user_name', 'text20'),
        ('insulat_cost_custom_name', 'text6'),
    ],
    [  # record 17
        ('cost_stucco_per_yard', 'double'),
        ('cost_stucco_labor_per_yard', 'double'),
        ('cost_wire_mesh_stucco_per_sqft', 'single'),
        ('cost_paint_inside_per_gallon', 'double'),
        ('cost_paint_inside_labor_per_sqft', 'double'),
        ('cost_paint_outside_per_gallon', 'double'),
        ('cost_paint_outside_labor_per_sqft', 'double'),
    ],
]

# The 50 general items in record order (the molding is item 46).
GENERAL_ITEM_STEMS = [
    'doors_inside', 'doors_outside', 'doors_sliding_glass', 'doors_miscellaneous', 'windows_bedroom',
    'windows_bathroom', 'windows_family_room', 'windows_miscellaneous', 'mirror_bathroom', 'vanity_bathroom',
    'bathroom_light', 'shower_door', 'bathtub_door', 'vanity_top_sink', 'medicine_cabinet', 'sink_faucet',
    'bathtub_faucet', 'shower_faucet', 'bathroom_fans', 'bathroom_heater', 'bathroom_miscellaneous',
    'kitchen_cabinets', 'kitchen_faucet', 'kitchen_light', 'kitchen_miscellaneous', 'flooring_kitchen',
    'flooring_bathroom', 'flooring_entrance', 'flooring_other', 'carpet_all', 'linoleum_all', 'tile_all', 'heating',
    'air_conditioning', 'dirt_work', 'site_leveling', 'sewer_line_hookup', 'septic_tank_system', 'water_line_hookup',
    'well_pump_tank', 'blueprints', 'wood_for_forms', 'inside_paint', 'outside_paint', 'nails_hardware', 'molding',
    'garage_doors', 'fireplace_hardware', 'roof_trusses', 'tapping_mud_sheetrock',
]

# The estimate file after its stamp (500), record by record: (field, kind); None marks a field that is always
# empty. Kinds: single, double, integer, text, fixed15 (a text of 15 characters), variant (empty, a number or a
# text), empty. The two user lists (rows 1 to 101, columns 1 to 4, a cell a line) come between R59 and the last.
ESTIMATE_RECORDS = [
    ('R2', [
        ('block_count', 'single'),
        ('block_grout_yards', 'single'),
        ('block_horizontal_feet', 'single'),
        ('block_vertical_bars', 'single'),
        ('block_vertical_bar_length', 'single'),
        ('block_block_cost', 'single'),
        ('block_grout_cost', 'single'),
    ]),
    ('R3', [
        ('block_rebar_cost', 'single'),
        ('block_labor_cost', 'single'),
        ('ceiling_one_joists', 'single'),
        ('ceiling_one_total_feet', 'single'),
        ('ceiling_one_wood_cost', 'single'),
        ('ceiling_one_labor_cost', 'single'),
        ('ceiling_two_joists', 'single'),
    ]),
    ('R4', [
        ('ceiling_two_total_feet', 'single'),
        ('ceiling_two_wood_cost', 'single'),
        ('ceiling_two_labor_cost', 'single'),
        ('flojoist_two_joists', 'single'),
        ('flojoist_two_total_feet', 'single'),
        ('flojoist_two_wood_cost', 'single'),
        ('flojoist_two_labor_cost', 'single'),
    ]),
    ('R5', [
        ('flosheet_sheets', 'single'),
        ('flosheet_sheet_wood_cost', 'single'),
        ('flosheet_sheet_labor_cost', 'single'),
        ('flosheet_other_linear_feet', 'single'),
        ('flosheet_other_wood_cost', 'single'),
        ('flosheet_other_labor_cost', 'single'),
    ]),
    ('R6', [
        ('footing_vertical_bars', 'single'),
        ('footing_vertical_bar_length', 'single'),
        ('footing_horizontal_feet', 'single'),
        ('footing_rebar_cost', 'single'),
        ('footing_concrete_cost', 'single'),
        ('footing_concrete_yards', 'single'),
        ('footing_labor_cost', 'single'),
    ]),
    ('R7', [
        ('grout_yards', 'single'),
        ('grout_grout_cost', 'single'),
        ('grout_labor_cost', 'single'),
        ('rebar_vertical_bars', 'single'),
        ('rebar_vertical_bar_length', 'single'),
        ('rebar_horizontal_feet', 'single'),
        ('rebar_rebar_cost', 'single'),
        ('rebar_labor_cost', 'single'),
    ]),
    ('R8', [
        ('roofing_squares', 'single'),
        ('roofing_tar_paper_sqft', 'single'),
        ('roofing_roofing_cost', 'double'),
        ('roofing_tar_paper_cost', 'single'),
        ('roofing_labor_cost', 'single'),
        ('roofsheet_sheets', 'single'),
        ('roofsheet_sheet_cost', 'single'),
    ]),
    ('R9', [
        ('roofsheet_labor_cost', 'single'),
        ('roofsheet_other_linear_feet', 'single'),
        ('roofsheet_other_wood_cost', 'single'),
        ('roofsheet_other_labor_cost', 'single'),
        ('shetrock_walls_half_4x8_sheets', 'single'),
        ('shetrock_walls_half_4x8_cost', 'double'),
        ('shetrock_walls_half_4x8_labor', 'single'),
    ]),
    ('R10', [
        ('shetrock_walls_half_4x10_sheets', 'single'),
        ('shetrock_walls_half_4x10_cost', 'double'),
        ('shetrock_walls_half_4x10_labor', 'single'),
        ('shetrock_walls_half_4x12_sheets', 'single'),
        ('shetrock_walls_half_4x12_cost', 'double'),
        ('shetrock_walls_half_4x12_labor', 'single'),
        ('shetrock_walls_five_eighths_4x8_sheets', 'single'),
        ('shetrock_walls_five_eighths_4x8_cost', 'double'),
    ]),
    ('R11', [
        ('shetrock_walls_five_eighths_4x8_labor', 'single'),
        ('shetrock_walls_five_eighths_4x10_sheets', 'single'),
        ('shetrock_walls_five_eighths_4x10_cost', 'double'),
        ('shetrock_walls_five_eighths_4x10_labor', 'single'),
        ('shetrock_walls_five_eighths_4x12_sheets', 'single'),
        ('shetrock_walls_five_eighths_4x12_cost', 'double'),
        ('shetrock_walls_five_eighths_4x12_labor', 'single'),
    ]),
    ('R12', [
        ('shetrock_ceiling_half_4x8_sheets', 'single'),
        ('shetrock_ceiling_half_4x8_cost', 'double'),
        ('shetrock_ceiling_half_4x8_labor', 'single'),
        ('shetrock_ceiling_half_4x10_sheets', 'single'),
        ('shetrock_ceiling_half_4x10_cost', 'double'),
        ('shetrock_ceiling_half_4x10_labor', 'single'),
        ('shetrock_ceiling_half_4x12_sheets', 'single'),
        ('shetrock_ceiling_half_4x12_cost', 'double'),
        ('shetrock_ceiling_half_4x12_labor', 'single'),
        ('shetrock_ceiling_five_eighths_4x8_sheets', 'single'),
        ('shetrock_ceiling_five_eighths_4x8_cost', 'double'),
        ('shetrock_ceiling_five_eighths_4x8_labor', 'single'),
    ]),
    ('R13', [
        ('shetrock_ceiling_five_eighths_4x10_sheets', 'single'),
        ('shetrock_ceiling_five_eighths_4x10_cost', 'double'),
        ('shetrock_ceiling_five_eighths_4x10_labor', 'single'),
        ('shetrock_ceiling_five_eighths_4x12_sheets', 'single'),
        ('shetrock_ceiling_five_eighths_4x12_cost', 'double'),
        ('shetrock_ceiling_five_eighths_4x12_labor', 'single'),
    ]),
    ('R14', [
        ('siding_4x8_sheets', 'single'),
        ('siding_4x8_wood_cost', 'single'),
        ('siding_4x8_labor_cost', 'single'),
        ('siding_other_linear_feet', 'single'),
        ('siding_other_wood_cost', 'single'),
        ('siding_other_labor_cost', 'single'),
        ('siding_4x9_sheets', 'single'),
        ('siding_wood_width', 'single'),
    ]),
    ('R15', [
        ('siding_4x9_wood_cost', 'single'),
        ('siding_4x9_labor_cost', 'single'),
        ('slab_concrete_yards', 'single'),
        ('slab_concrete_cost', 'single'),
        ('slab_labor_cost', 'single'),
        ('slab_mesh_sqft', 'single'),
        ('slab_mesh_cost', 'single'),
        ('stemwall_vertical_bars', 'single'),
    ]),
    ('R16', [
        ('stemwall_vertical_bar_length', 'single'),
        ('stemwall_horizontal_feet', 'single'),
        ('stemwall_rebar_cost', 'single'),
        ('stemwall_concrete_cost', 'single'),
        ('stemwall_concrete_yards', 'single'),
        ('stemwall_labor_cost', 'single'),
        ('woodwall_2x4_studs', 'single'),
        ('shared_height_feet', 'single'),
        ('woodwall_2x4_plate_length', 'single'),
    ]),
    ('R17', [
        ('woodwall_2x4_wood_length', 'single'),
        ('woodwall_2x4_wood_cost', 'single'),
        ('woodwall_2x4_labor_cost', 'single'),
        ('woodwall_2x4_insulation_sqft', 'single'),
        ('woodwall_2x4_insulation_cost', 'single'),
        ('woodwall_2x6_studs', 'single'),
        ('woodwall_2x6_stud_length', 'single'),
        ('woodwall_2x6_plate_length', 'single'),
        ('woodwall_2x6_wood_length', 'single'),
    ]),
    ('R18', [
        ('woodwall_2x6_wood_cost', 'single'),
        ('woodwall_2x6_labor_cost', 'single'),
        ('woodwall_2x6_insulation_sqft', 'single'),
        ('woodwall_2x6_insulation_cost', 'single'),
        ('rafter_section1_count', 'single'),
        ('rafter_section1_length', 'single'),
        ('rafter_section1_wood_feet', 'single'),
        ('rafter_section1_wood_cost', 'single'),
        ('rafter_section1_labor_cost', 'single'),
    ]),
    ('R19', [
        ('rafter_section2_count', 'single'),
        ('rafter_section2_length', 'single'),
        ('rafter_section2_wood_feet', 'single'),
        ('rafter_section2_wood_cost', 'single'),
        ('rafter_section2_labor_cost', 'single'),
    ]),
    ('R20', [
        ('basement_excavation_cost', 'single'),
        ('basement_labor_cost', 'single'),
        ('basement_soil_yards', 'single'),
        ('basement_excavation_hours', 'single'),
        ('project_name_square_feet', 'single'),
        ('ceiling_one_r19_cost', 'single'),
        ('ceiling_one_other_insulation_cost', 'single'),
        ('ceiling_two_r19_cost', 'single'),
        ('ceiling_two_other_insulation_cost', 'single'),
    ]),
    ('R21', [
        ('ceiling_one_insulation_sqft', 'single'),
        ('ceiling_two_insulation_sqft', 'single'),
        ('flojoist_one_r11_cost', 'single'),
        ('flojoist_one_r19_cost', 'single'),
        ('flojoist_two_r11_cost', 'single'),
        ('flojoist_two_r19_cost', 'single'),
        ('flojoist_one_insulation_sqft', 'single'),
        ('flojoist_two_insulation_sqft', 'single'),
    ]),
    ('R22', [
        (None, 'empty'),
        (None, 'empty'),
        ('elect_outlets', 'single'),
        ('elect_switches', 'single'),
        ('elect_boxes', 'single'),
        ('elect_devices_cost', 'single'),
        (None, 'empty'),
        ('elect_labor_14', 'single'),
        ('elect_labor_12', 'single'),
    ]),
    ('R23', [
        ('elect_labor_10', 'single'),
        ('elect_labor_8', 'single'),
        ('elect_labor_6', 'single'),
        ('elect_panel_wire_labor', 'single'),
        ('elect_panel_wire_feet', 'single'),
        ('elect_unused_b', 'single'),
        ('elect_material_14', 'single'),
        ('elect_material_12', 'single'),
        ('elect_material_10', 'single'),
    ]),
    ('R24', [
        ('elect_material_8', 'single'),
        ('elect_material_6', 'single'),
        ('elect_feet_14', 'single'),
        ('elect_feet_12', 'single'),
        ('elect_feet_10', 'single'),
        ('elect_feet_8', 'single'),
        ('elect_feet_6', 'single'),
        (None, 'empty'),
        (None, 'empty'),
        (None, 'empty'),
    ]),
    ('R25', [
        ('elect_extra_labor_cost', 'single'),
        (None, 'empty'),
        ('elect_water_heater_cost', 'single'),
        ('elect_dryer_cost', 'single'),
        ('elect_stove_cost', 'single'),
        ('elect_panel_100_cost', 'single'),
        ('elect_panel_125_cost', 'single'),
        ('elect_panel_150_cost', 'single'),
    ]),
    ('R26', [
        ('elect_panel_200_cost', 'single'),
        ('elect_panel_400_cost', 'single'),
        ('elect_panel_other_cost', 'single'),
        ('elect_cost', 'single'),
    ]),
    ('R27', [
        ('pluming_abs_1_5_material', 'single'),
        ('pluming_abs_2_material', 'single'),
        ('pluming_abs_3_material', 'single'),
        ('pluming_abs_4_material', 'single'),
        ('pluming_abs_1_5_labor', 'single'),
        ('pluming_abs_2_labor', 'single'),
    ]),
    ('R28', [
        ('pluming_abs_3_labor', 'single'),
        ('pluming_copper_labor', 'single'),
        ('pluming_copper_material', 'single'),
        ('pluming_abs_1_5_feet', 'single'),
        ('pluming_abs_2_feet', 'single'),
        ('pluming_abs_3_feet', 'single'),
        ('pluming_abs_4_feet', 'single'),
        ('pluming_copper_feet', 'single'),
        ('pluming_kitchen_sink_material', 'single'),
        ('pluming_kitchen_sinks', 'single'),
    ]),
    ('R29', [
        ('pluming_shower_material', 'single'),
        ('pluming_showers', 'single'),
        ('pluming_toilet_material', 'single'),
        ('pluming_toilets', 'single'),
        ('pluming_bathtub_material', 'single'),
        ('pluming_bathtubs', 'single'),
        ('pluming_bathroom_sink_material', 'single'),
        ('pluming_bathroom_sinks', 'single'),
        ('pluming_kitchen_sink_labor', 'single'),
        ('pluming_shower_labor', 'single'),
        ('pluming_bathroom_sink_labor', 'single'),
        ('pluming_bathtub_labor', 'single'),
    ]),
    ('R30', [
        ('pluming_toilet_labor', 'single'),
        ('pluming_labor', 'single'),
        ('pluming_cost', 'single'),
        ('trench_soil_yards', 'single'),
        ('trench_excavation_hours', 'single'),
        ('trench_excavation_cost', 'single'),
        ('trench_labor_cost', 'single'),
    ]),
    ('R31', [
        ('flojoist_one_joists', 'single'),
        ('flojoist_one_total_feet', 'single'),
        ('flojoist_one_wood_cost', 'single'),
        ('flojoist_one_labor_cost', 'single'),
    ]),
    ('R32', [
        ('form1_doors_inside_cost', 'single'),
        ('form1_doors_inside_labor', 'single'),
        ('form1_doors_inside_qty', 'single'),
        ('form1_doors_outside_cost', 'single'),
        ('form1_doors_outside_labor', 'single'),
        ('form1_doors_outside_qty', 'single'),
        ('form1_doors_sliding_glass_cost', 'single'),
        ('form1_doors_sliding_glass_labor', 'single'),
        ('form1_doors_sliding_glass_qty', 'single'),
    ]),
    ('R33', [
        ('form1_doors_miscellaneous_cost', 'single'),
        ('form1_doors_miscellaneous_labor', 'single'),
        ('form1_doors_miscellaneous_qty', 'single'),
        ('form1_windows_bedroom_cost', 'single'),
        ('form1_windows_bedroom_labor', 'single'),
        ('form1_windows_bedroom_qty', 'single'),
        ('form1_windows_bathroom_cost', 'single'),
        ('form1_windows_bathroom_labor', 'single'),
        ('form1_windows_bathroom_qty', 'single'),
    ]),
    ('R34', [
        ('form1_windows_family_room_cost', 'single'),
        ('form1_windows_family_room_labor', 'single'),
        ('form1_windows_family_room_qty', 'single'),
        ('form1_windows_miscellaneous_cost', 'single'),
        ('form1_windows_miscellaneous_labor', 'single'),
        ('form1_windows_miscellaneous_qty', 'single'),
        ('form1_mirror_bathroom_cost', 'single'),
        ('form1_mirror_bathroom_labor', 'single'),
        ('form1_mirror_bathroom_qty', 'single'),
    ]),
    ('R35', [
        ('form1_vanity_bathroom_cost', 'single'),
        ('form1_vanity_bathroom_labor', 'single'),
        ('form1_vanity_bathroom_qty', 'single'),
        ('form1_bathroom_light_cost', 'single'),
        ('form1_bathroom_light_labor', 'single'),
        ('form1_bathroom_light_qty', 'single'),
        ('form1_shower_door_cost', 'single'),
        ('form1_shower_door_labor', 'single'),
        ('form1_shower_door_qty', 'single'),
    ]),
    ('R36', [
        ('form1_bathtub_door_cost', 'single'),
        ('form1_bathtub_door_labor', 'single'),
        ('form1_bathtub_door_qty', 'single'),
        ('form1_vanity_top_sink_cost', 'single'),
        ('form1_vanity_top_sink_labor', 'single'),
        ('form1_vanity_top_sink_qty', 'single'),
        ('form1_medicine_cabinet_cost', 'single'),
        ('form1_medicine_cabinet_labor', 'single'),
        ('form1_medicine_cabinet_qty', 'single'),
    ]),
    ('R37', [
        ('form1_sink_faucet_cost', 'single'),
        ('form1_sink_faucet_labor', 'single'),
        ('form1_sink_faucet_qty', 'single'),
        ('form1_bathtub_faucet_cost', 'single'),
        ('form1_bathtub_faucet_labor', 'single'),
        ('form1_bathtub_faucet_qty', 'single'),
        ('form1_shower_faucet_cost', 'single'),
        ('form1_shower_faucet_labor', 'single'),
        ('form1_shower_faucet_qty', 'single'),
    ]),
    ('R38', [
        ('form1_bathroom_fans_cost', 'single'),
        ('form1_bathroom_fans_labor', 'single'),
        ('form1_bathroom_fans_qty', 'single'),
        ('form1_bathroom_heater_cost', 'single'),
        ('form1_bathroom_heater_labor', 'single'),
        ('form1_bathroom_heater_qty', 'single'),
        ('form1_bathroom_miscellaneous_cost', 'single'),
        ('form1_bathroom_miscellaneous_labor', 'single'),
        ('form1_bathroom_miscellaneous_qty', 'single'),
        ('form1_kitchen_cabinets_cost', 'single'),
        ('form1_kitchen_cabinets_labor', 'single'),
    ]),
    ('R39', [
        ('form1_kitchen_cabinets_qty', 'single'),
        ('form1_kitchen_faucet_cost', 'single'),
        ('form1_kitchen_faucet_labor', 'single'),
        ('form1_kitchen_faucet_qty', 'single'),
        ('form1_kitchen_light_cost', 'single'),
        ('form1_kitchen_light_labor', 'single'),
        ('form1_kitchen_light_qty', 'single'),
    ]),
    ('R40', [
        ('form1_kitchen_miscellaneous_cost', 'single'),
        ('form1_kitchen_miscellaneous_labor', 'single'),
        ('form1_kitchen_miscellaneous_qty', 'single'),
        ('form1_flooring_kitchen_cost', 'single'),
        ('form1_flooring_kitchen_labor', 'single'),
        ('form1_flooring_kitchen_qty', 'single'),
        ('form1_flooring_bathroom_cost', 'single'),
        ('form1_flooring_bathroom_labor', 'single'),
        ('form1_flooring_bathroom_qty', 'single'),
    ]),
    ('R41', [
        ('form1_flooring_entrance_cost', 'single'),
        ('form1_flooring_entrance_labor', 'single'),
        ('form1_flooring_entrance_qty', 'single'),
        ('form1_flooring_other_cost', 'single'),
        ('form1_flooring_other_labor', 'single'),
        ('form1_flooring_other_qty', 'single'),
        ('form1_carpet_all_cost', 'single'),
        ('form1_carpet_all_labor', 'single'),
        ('form1_carpet_all_qty', 'single'),
    ]),
    ('R42', [
        ('form1_linoleum_all_cost', 'single'),
        ('form1_linoleum_all_labor', 'single'),
        ('form1_linoleum_all_qty', 'single'),
        ('form1_tile_all_cost', 'single'),
        ('form1_tile_all_labor', 'single'),
        ('form1_tile_all_qty', 'single'),
        ('form1_heating_cost', 'single'),
        ('form1_heating_labor', 'single'),
        ('form1_heating_qty', 'single'),
        ('form1_air_conditioning_cost', 'single'),
        ('form1_air_conditioning_labor', 'single'),
        ('form1_air_conditioning_qty', 'single'),
    ]),
    ('R43', [
        ('form1_dirt_work_cost', 'single'),
        ('form1_dirt_work_labor', 'single'),
        ('form1_dirt_work_qty', 'single'),
        ('form1_site_leveling_cost', 'single'),
        ('form1_site_leveling_labor', 'single'),
        ('form1_site_leveling_qty', 'single'),
        ('form1_sewer_line_hookup_cost', 'single'),
        ('form1_sewer_line_hookup_labor', 'single'),
        ('form1_sewer_line_hookup_qty', 'single'),
        ('form1_septic_tank_system_cost', 'single'),
        ('form1_septic_tank_system_labor', 'single'),
        ('form1_septic_tank_system_qty', 'single'),
        ('form1_water_line_hookup_cost', 'single'),
        ('form1_water_line_hookup_labor', 'single'),
        ('form1_water_line_hookup_qty', 'single'),
    ]),
    ('R44', [
        ('form1_well_pump_tank_cost', 'single'),
        ('form1_well_pump_tank_labor', 'single'),
        ('form1_well_pump_tank_qty', 'single'),
        ('form1_blueprints_cost', 'single'),
        ('form1_blueprints_labor', 'single'),
        ('form1_blueprints_qty', 'single'),
        ('form1_wood_for_forms_cost', 'single'),
        ('form1_wood_for_forms_labor', 'single'),
        ('form1_wood_for_forms_qty', 'single'),
        ('form1_inside_paint_cost', 'single'),
        ('form1_inside_paint_labor', 'single'),
        ('form1_inside_paint_qty', 'single'),
    ]),
    ('R45', [
        ('form1_outside_paint_cost', 'single'),
        ('form1_outside_paint_labor', 'single'),
        ('form1_outside_paint_qty', 'single'),
        ('form1_nails_hardware_cost', 'single'),
        ('form1_nails_hardware_labor', 'single'),
        ('form1_nails_hardware_qty', 'single'),
        (None, 'empty'),
        (None, 'empty'),
        (None, 'empty'),
        ('form1_garage_doors_cost', 'single'),
        ('form1_garage_doors_labor', 'single'),
        ('form1_garage_doors_qty', 'single'),
    ]),
    ('R46', [
        ('form1_fireplace_hardware_cost', 'single'),
        ('form1_fireplace_hardware_labor', 'single'),
        ('form1_fireplace_hardware_qty', 'single'),
        ('form1_roof_trusses_cost', 'single'),
        ('form1_roof_trusses_labor', 'single'),
        ('form1_roof_trusses_qty', 'single'),
        ('form1_tapping_mud_sheetrock_cost', 'single'),
        ('form1_tapping_mud_sheetrock_labor', 'single'),
        ('form1_tapping_mud_sheetrock_qty', 'single'),
        ('form1_molding_cost', 'single'),
        ('form1_molding_labor', 'single'),
    ]),
    ('R47', [
        ('user_row_1_cost', 'variant'),
        ('user_row_1_labor', 'variant'),
        ('user_row_1_qty', 'single'),
        ('user_row_2_cost', 'variant'),
        ('user_row_2_labor', 'variant'),
        ('user_row_2_qty', 'single'),
        ('user_row_3_cost', 'variant'),
        ('user_row_3_labor', 'variant'),
        ('user_row_3_qty', 'single'),
    ]),
    ('R48', [
        ('user_row_4_cost', 'variant'),
        ('user_row_4_labor', 'variant'),
        ('user_row_4_qty', 'single'),
        ('user_row_5_cost', 'variant'),
        ('user_row_5_labor', 'variant'),
        ('user_row_5_qty', 'single'),
        ('user_row_6_cost', 'variant'),
        ('user_row_6_labor', 'variant'),
        ('user_row_6_qty', 'single'),
    ]),
    ('R49', [
        ('user_row_7_cost', 'variant'),
        ('user_row_7_labor', 'variant'),
        ('user_row_7_qty', 'single'),
        ('user_row_8_cost', 'variant'),
        ('user_row_8_labor', 'variant'),
        ('user_row_8_qty', 'single'),
        ('user_row_9_cost', 'variant'),
        ('user_row_9_labor', 'variant'),
        ('user_row_9_qty', 'single'),
    ]),
    ('R50', [
        ('user_row_10_cost', 'variant'),
        ('user_row_10_labor', 'variant'),
        ('user_row_10_qty', 'single'),
    ]),
    ('R51', [
        ('footing_included', 'integer'),
        ('stemwall_included', 'integer'),
        ('block_included', 'integer'),
        ('slab_included', 'integer'),
        ('rebar_included', 'integer'),
        ('grout_included', 'integer'),
        ('flojoist_included', 'integer'),
        ('flosheet_included', 'integer'),
        ('shetrock_included', 'integer'),
        ('woodwall_included', 'integer'),
        ('siding_included', 'integer'),
    ]),
    ('R52', [
        ('ceiling_included', 'integer'),
        ('rafter_included', 'integer'),
        ('roofsheet_included', 'integer'),
        ('roofing_included', 'integer'),
        ('elect_included', 'integer'),
        ('pluming_included', 'integer'),
        ('basement_included', 'integer'),
        ('trench_included', 'integer'),
    ]),
    ('R53', [
        ('paint_exterior_gallons', 'single'),
        ('paint_exterior_sqft', 'double'),
        ('paint_interior_gallons', 'single'),
        ('paint_interior_sqft', 'double'),
        ('stucco_mesh_sqft', 'double'),
        ('stucco_yards', 'single'),
    ]),
    ('R54', [
        ('elect_panel_wire_size', 'text'),
        ('project_name_project_name', 'text'),
        ('project_name_customer_name', 'text'),
        ('project_name_address', 'text'),
    ]),
    ('R55', [
        ('project_name_city', 'text'),
        ('project_name_state', 'text'),
        ('project_name_zip_code', 'text'),
        ('project_name_phone', 'text'),
    ]),
    ('R56', [
        ('project_name_fax', 'text'),
        ('user_row_4_unit', 'fixed15'),
        ('user_row_5_name', 'fixed15'),
        ('user_row_5_unit', 'fixed15'),
    ]),
    ('R57', [
        ('user_row_6_name', 'fixed15'),
        ('user_row_6_unit', 'fixed15'),
        ('user_row_7_name', 'fixed15'),
        ('user_row_7_unit', 'fixed15'),
    ]),
    ('R58', [
        ('user_row_8_name', 'fixed15'),
        ('user_row_8_unit', 'fixed15'),
        ('user_row_9_name', 'fixed15'),
        ('user_row_9_unit', 'fixed15'),
    ]),
    ('R59', [
        ('user_row_10_name', 'fixed15'),
        ('user_row_10_unit', 'fixed15'),
    ]),
    ('last', [
        ('stucco_included', 'integer'),
        ('paint_included', 'integer'),
    ]),
]

# The trade groups of the estimate record: (field, kind, place in the estimate file or None, what New Project
# does to it).
TRADE_GROUPS = [
    ('trade_footing', [
        ('footing_vertical_bars', 'single', 'R6.1', 'zeroed'),
        ('footing_vertical_bar_length', 'single', 'R6.2', 'zeroed'),
        ('footing_horizontal_feet', 'single', 'R6.3', 'zeroed'),
        ('footing_rebar_cost', 'single', 'R6.4', 'zeroed'),
        ('footing_concrete_cost', 'single', 'R6.5', 'zeroed'),
        ('footing_concrete_yards', 'single', 'R6.6', 'zeroed'),
        ('footing_labor_cost', 'single', 'R6.7', 'zeroed'),
    ]),
    ('trade_stemwall', [
        ('stemwall_vertical_bars', 'single', 'R15.8', 'zeroed'),
        ('stemwall_vertical_bar_length', 'single', 'R16.1', 'zeroed'),
        ('stemwall_horizontal_feet', 'single', 'R16.2', 'zeroed'),
        ('stemwall_rebar_cost', 'single', 'R16.3', 'zeroed'),
        ('stemwall_concrete_cost', 'single', 'R16.4', 'zeroed'),
        ('stemwall_concrete_yards', 'single', 'R16.5', 'zeroed'),
        ('stemwall_labor_cost', 'single', 'R16.6', 'zeroed'),
    ]),
    ('trade_slab', [
        ('slab_concrete_yards', 'single', 'R15.3', 'zeroed'),
        ('slab_concrete_cost', 'single', 'R15.4', 'zeroed'),
        ('slab_labor_cost', 'single', 'R15.5', 'zeroed'),
        ('slab_mesh_sqft', 'single', 'R15.6', 'zeroed'),
        ('slab_mesh_cost', 'single', 'R15.7', 'zeroed'),
    ]),
    ('trade_trench', [
        ('trench_soil_yards', 'single', 'R30.4', 'zeroed'),
        ('trench_excavation_hours', 'single', 'R30.5', 'zeroed'),
        ('trench_excavation_cost', 'single', 'R30.6', 'zeroed'),
        ('trench_labor_cost', 'single', 'R30.7', 'zeroed'),
    ]),
    ('trade_basement', [
        ('basement_excavation_cost', 'single', 'R20.1', 'zeroed'),
        ('basement_labor_cost', 'single', 'R20.2', 'zeroed'),
        ('basement_soil_yards', 'single', 'R20.3', 'zeroed'),
        ('basement_excavation_hours', 'single', 'R20.4', 'zeroed'),
    ]),
    ('trade_block', [
        ('block_count', 'single', 'R2.1', 'zeroed'),
        ('block_grout_yards', 'single', 'R2.2', 'zeroed'),
        ('block_horizontal_feet', 'single', 'R2.3', 'zeroed'),
        ('block_vertical_bars', 'single', 'R2.4', 'zeroed'),
        ('block_vertical_bar_length', 'single', 'R2.5', 'kept'),
        ('block_block_cost', 'single', 'R2.6', 'zeroed'),
        ('block_grout_cost', 'single', 'R2.7', 'zeroed'),
        ('block_rebar_cost', 'single', 'R3.1', 'zeroed'),
        ('block_labor_cost', 'single', 'R3.2', 'zeroed'),
    ]),
    ('trade_grout', [
        ('grout_yards', 'single', 'R7.1', 'zeroed'),
        ('grout_grout_cost', 'single', 'R7.2', 'zeroed'),
        ('grout_labor_cost', 'single', 'R7.3', 'zeroed'),
    ]),
    ('trade_rebar', [
        ('rebar_vertical_bars', 'single', 'R7.4', 'zeroed'),
        ('rebar_vertical_bar_length', 'single', 'R7.5', 'kept'),
        ('rebar_horizontal_feet', 'single', 'R7.6', 'zeroed'),
        ('rebar_rebar_cost', 'single', 'R7.7', 'zeroed'),
        ('rebar_labor_cost', 'single', 'R7.8', 'zeroed'),
    ]),
    ('trade_flojoist', [
        ('flojoist_two_joists', 'single', 'R4.4', 'zeroed'),
        ('flojoist_two_total_feet', 'single', 'R4.5', 'zeroed'),
        ('flojoist_two_wood_cost', 'single', 'R4.6', 'zeroed'),
        ('flojoist_two_labor_cost', 'single', 'R4.7', 'zeroed'),
        ('flojoist_one_r11_cost', 'single', 'R21.3', 'zeroed'),
        ('flojoist_one_r19_cost', 'single', 'R21.4', 'zeroed'),
        ('flojoist_two_r11_cost', 'single', 'R21.5', 'zeroed'),
        ('flojoist_two_r19_cost', 'single', 'R21.6', 'zeroed'),
        ('flojoist_one_insulation_sqft', 'single', 'R21.7', 'zeroed'),
        ('flojoist_two_insulation_sqft', 'single', 'R21.8', 'zeroed'),
        ('flojoist_one_joists', 'single', 'R31.1', 'zeroed'),
        ('flojoist_one_total_feet', 'single', 'R31.2', 'zeroed'),
        ('flojoist_one_wood_cost', 'single', 'R31.3', 'zeroed'),
        ('flojoist_one_labor_cost', 'single', 'R31.4', 'zeroed'),
    ]),
    ('trade_flosheet', [
        ('flosheet_sheets', 'single', 'R5.1', 'zeroed'),
        ('flosheet_sheet_wood_cost', 'single', 'R5.2', 'zeroed'),
        ('flosheet_sheet_labor_cost', 'single', 'R5.3', 'zeroed'),
        ('flosheet_other_linear_feet', 'single', 'R5.4', 'zeroed'),
        ('flosheet_other_wood_cost', 'single', 'R5.5', 'zeroed'),
        ('flosheet_other_labor_cost', 'single', 'R5.6', 'zeroed'),
        ('flosheet_other_wood_width', 'single', None, 'kept'),
    ]),
    ('trade_woodwall', [
        ('woodwall_2x4_studs', 'single', 'R16.7', 'zeroed'),
        ('shared_height_feet', 'single', 'R16.8', 'zeroed'),
        ('woodwall_2x4_plate_length', 'single', 'R16.9', 'zeroed'),
        ('woodwall_2x4_wood_length', 'single', 'R17.1', 'zeroed'),
        ('woodwall_2x4_wood_cost', 'single', 'R17.2', 'zeroed'),
        ('woodwall_2x4_labor_cost', 'single', 'R17.3', 'zeroed'),
        ('woodwall_2x4_insulation_sqft', 'single', 'R17.4', 'zeroed'),
        ('woodwall_2x4_insulation_cost', 'single', 'R17.5', 'zeroed'),
        ('woodwall_2x6_studs', 'single', 'R17.6', 'zeroed'),
        ('woodwall_2x6_stud_length', 'single', 'R17.7', 'zeroed'),
        ('woodwall_2x6_plate_length', 'single', 'R17.8', 'zeroed'),
        ('woodwall_2x6_wood_length', 'single', 'R17.9', 'zeroed'),
        ('woodwall_2x6_wood_cost', 'single', 'R18.1', 'zeroed'),
        ('woodwall_2x6_labor_cost', 'single', 'R18.2', 'zeroed'),
        ('woodwall_2x6_insulation_sqft', 'single', 'R18.3', 'zeroed'),
        ('woodwall_2x6_insulation_cost', 'single', 'R18.4', 'zeroed'),
    ]),
    ('trade_ceiling', [
        ('ceiling_one_joists', 'single', 'R3.3', 'zeroed'),
        ('ceiling_one_total_feet', 'single', 'R3.4', 'zeroed'),
        ('ceiling_one_wood_cost', 'single', 'R3.5', 'zeroed'),
        ('ceiling_one_labor_cost', 'single', 'R3.6', 'zeroed'),
        ('ceiling_two_joists', 'single', 'R3.7', 'zeroed'),
        ('ceiling_two_total_feet', 'single', 'R4.1', 'zeroed'),
        ('ceiling_two_wood_cost', 'single', 'R4.2', 'zeroed'),
        ('ceiling_two_labor_cost', 'single', 'R4.3', 'zeroed'),
        ('ceiling_one_r19_cost', 'single', 'R20.6', 'zeroed'),
        ('ceiling_one_other_insulation_cost', 'single', 'R20.7', 'zeroed'),
        ('ceiling_two_r19_cost', 'single', 'R20.8', 'zeroed'),
        ('ceiling_two_other_insulation_cost', 'single', 'R20.9', 'zeroed'),
        ('ceiling_one_insulation_sqft', 'single', 'R21.1', 'zeroed'),
        ('ceiling_two_insulation_sqft', 'single', 'R21.2', 'zeroed'),
    ]),
    ('trade_rafter', [
        ('rafter_section1_count', 'single', 'R18.5', 'zeroed'),
        ('rafter_section1_length', 'single', 'R18.6', 'zeroed'),
        ('rafter_section1_wood_feet', 'single', 'R18.7', 'zeroed'),
        ('rafter_section1_wood_cost', 'single', 'R18.8', 'zeroed'),
        ('rafter_section1_labor_cost', 'single', 'R18.9', 'zeroed'),
        ('rafter_section2_count', 'single', 'R19.1', 'zeroed'),
        ('rafter_section2_length', 'single', 'R19.2', 'zeroed'),
        ('rafter_section2_wood_feet', 'single', 'R19.3', 'zeroed'),
        ('rafter_section2_wood_cost', 'single', 'R19.4', 'zeroed'),
        ('rafter_section2_labor_cost', 'single', 'R19.5', 'zeroed'),
    ]),
    ('trade_roofsheet', [
        ('roofsheet_sheets', 'single', 'R8.6', 'zeroed'),
        ('roofsheet_sheet_cost', 'single', 'R8.7', 'zeroed'),
        ('roofsheet_labor_cost', 'single', 'R9.1', 'zeroed'),
        ('roofsheet_other_linear_feet', 'single', 'R9.2', 'zeroed'),
        ('roofsheet_other_wood_cost', 'single', 'R9.3', 'zeroed'),
        ('roofsheet_other_labor_cost', 'single', 'R9.4', 'zeroed'),
        ('roofsheet_other_used', 'single', None, 'kept'),
        ('roofsheet_rafter_feet_sum', 'single', None, 'kept'),
        ('roofsheet_wood_width', 'single', None, 'kept'),
    ]),
    ('trade_roofing', [
        ('roofing_squares', 'single', 'R8.1', 'zeroed'),
        ('roofing_tar_paper_sqft', 'single', 'R8.2', 'zeroed'),
        ('roofing_roofing_cost', 'double', 'R8.3', 'zeroed'),
        ('roofing_tar_paper_cost', 'single', 'R8.4', 'zeroed'),
        ('roofing_labor_cost', 'single', 'R8.5', 'zeroed'),
    ]),
    ('trade_siding', [
        ('siding_4x8_sheets', 'single', 'R14.1', 'zeroed'),
        ('siding_4x8_wood_cost', 'single', 'R14.2', 'zeroed'),
        ('siding_4x8_labor_cost', 'single', 'R14.3', 'zeroed'),
        ('siding_other_linear_feet', 'single', 'R14.4', 'zeroed'),
        ('siding_other_wood_cost', 'single', 'R14.5', 'zeroed'),
        ('siding_other_labor_cost', 'single', 'R14.6', 'zeroed'),
        ('siding_4x9_sheets', 'single', 'R14.7', 'zeroed'),
        ('siding_wood_width', 'single', 'R14.8', 'kept'),
        ('siding_4x9_wood_cost', 'single', 'R15.1', 'zeroed'),
        ('siding_4x9_labor_cost', 'single', 'R15.2', 'zeroed'),
    ]),
    ('trade_stucco', [
        ('stucco_mesh_sqft', 'double', 'R53.5', 'zeroed'),
        ('stucco_yards', 'single', 'R53.6', 'zeroed'),
        ('stucco_stucco_cost', 'single', None, 'zeroed'),
        ('stucco_mesh_cost', 'single', None, 'zeroed'),
        ('stucco_labor_cost', 'single', None, 'zeroed'),
    ]),
    ('trade_shetrock', [
        ('shetrock_walls_half_4x8_sheets', 'single', 'R9.5', 'zeroed'),
        ('shetrock_walls_half_4x8_cost', 'double', 'R9.6', 'zeroed'),
        ('shetrock_walls_half_4x8_labor', 'single', 'R9.7', 'zeroed'),
        ('shetrock_walls_half_4x10_sheets', 'single', 'R10.1', 'zeroed'),
        ('shetrock_walls_half_4x10_cost', 'double', 'R10.2', 'zeroed'),
        ('shetrock_walls_half_4x10_labor', 'single', 'R10.3', 'zeroed'),
        ('shetrock_walls_half_4x12_sheets', 'single', 'R10.4', 'zeroed'),
        ('shetrock_walls_half_4x12_cost', 'double', 'R10.5', 'zeroed'),
        ('shetrock_walls_half_4x12_labor', 'single', 'R10.6', 'zeroed'),
        ('shetrock_walls_five_eighths_4x8_sheets', 'single', 'R10.7', 'zeroed'),
        ('shetrock_walls_five_eighths_4x8_cost', 'double', 'R10.8', 'zeroed'),
        ('shetrock_walls_five_eighths_4x8_labor', 'single', 'R11.1', 'zeroed'),
        ('shetrock_walls_five_eighths_4x10_sheets', 'single', 'R11.2', 'zeroed'),
        ('shetrock_walls_five_eighths_4x10_cost', 'double', 'R11.3', 'zeroed'),
        ('shetrock_walls_five_eighths_4x10_labor', 'single', 'R11.4', 'zeroed'),
        ('shetrock_walls_five_eighths_4x12_sheets', 'single', 'R11.5', 'zeroed'),
        ('shetrock_walls_five_eighths_4x12_cost', 'double', 'R11.6', 'zeroed'),
        ('shetrock_walls_five_eighths_4x12_labor', 'single', 'R11.7', 'zeroed'),
        ('shetrock_ceiling_half_4x8_sheets', 'single', 'R12.1', 'zeroed'),
        ('shetrock_ceiling_half_4x8_cost', 'double', 'R12.2', 'zeroed'),
        ('shetrock_ceiling_half_4x8_labor', 'single', 'R12.3', 'zeroed'),
        ('shetrock_ceiling_half_4x10_sheets', 'single', 'R12.4', 'zeroed'),
        ('shetrock_ceiling_half_4x10_cost', 'double', 'R12.5', 'zeroed'),
        ('shetrock_ceiling_half_4x10_labor', 'single', 'R12.6', 'zeroed'),
        ('shetrock_ceiling_half_4x12_sheets', 'single', 'R12.7', 'zeroed'),
        ('shetrock_ceiling_half_4x12_cost', 'double', 'R12.8', 'zeroed'),
        ('shetrock_ceiling_half_4x12_labor', 'single', 'R12.9', 'zeroed'),
        ('shetrock_ceiling_five_eighths_4x8_sheets', 'single', 'R12.10', 'zeroed'),
        ('shetrock_ceiling_five_eighths_4x8_cost', 'double', 'R12.11', 'zeroed'),
        ('shetrock_ceiling_five_eighths_4x8_labor', 'single', 'R12.12', 'zeroed'),
        ('shetrock_ceiling_five_eighths_4x10_sheets', 'single', 'R13.1', 'zeroed'),
        ('shetrock_ceiling_five_eighths_4x10_cost', 'double', 'R13.2', 'zeroed'),
        ('shetrock_ceiling_five_eighths_4x10_labor', 'single', 'R13.3', 'zeroed'),
        ('shetrock_ceiling_five_eighths_4x12_sheets', 'single', 'R13.4', 'zeroed'),
        ('shetrock_ceiling_five_eighths_4x12_cost', 'double', 'R13.5', 'zeroed'),
        ('shetrock_ceiling_five_eighths_4x12_labor', 'single', 'R13.6', 'zeroed'),
    ]),
    ('trade_paint', [
        ('paint_exterior_gallons', 'single', 'R53.1', 'zeroed'),
        ('paint_exterior_sqft', 'double', 'R53.2', 'zeroed'),
        ('paint_interior_gallons', 'single', 'R53.3', 'zeroed'),
        ('paint_interior_sqft', 'double', 'R53.4', 'zeroed'),
        ('paint_interior_labor_cost', 'double', None, 'zeroed'),
        ('paint_exterior_labor_cost', 'double', None, 'zeroed'),
        ('paint_interior_paint_cost', 'single', None, 'zeroed'),
        ('paint_exterior_paint_cost', 'single', None, 'zeroed'),
    ]),
    ('trade_elect', [
        ('elect_outlets', 'single', 'R22.3', 'zeroed'),
        ('elect_switches', 'single', 'R22.4', 'zeroed'),
        ('elect_boxes', 'single', 'R22.5', 'zeroed'),
        ('elect_devices_cost', 'single', 'R22.6', 'zeroed'),
        ('elect_labor_14', 'single', 'R22.8', 'zeroed'),
        ('elect_labor_12', 'single', 'R22.9', 'zeroed'),
        ('elect_labor_10', 'single', 'R23.1', 'zeroed'),
        ('elect_labor_8', 'single', 'R23.2', 'zeroed'),
        ('elect_labor_6', 'single', 'R23.3', 'zeroed'),
        ('elect_panel_wire_labor', 'single', 'R23.4', 'kept'),
        ('elect_panel_wire_feet', 'single', 'R23.5', 'zeroed'),
        ('elect_unused_b', 'single', 'R23.6', 'zeroed'),
        ('elect_material_14', 'single', 'R23.7', 'kept'),
        ('elect_material_12', 'single', 'R23.8', 'kept'),
        ('elect_material_10', 'single', 'R23.9', 'kept'),
        ('elect_material_8', 'single', 'R24.1', 'kept'),
        ('elect_material_6', 'single', 'R24.2', 'kept'),
        ('elect_feet_14', 'single', 'R24.3', 'zeroed'),
        ('elect_feet_12', 'single', 'R24.4', 'zeroed'),
        ('elect_feet_10', 'single', 'R24.5', 'zeroed'),
        ('elect_feet_8', 'single', 'R24.6', 'zeroed'),
        ('elect_feet_6', 'single', 'R24.7', 'zeroed'),
        ('elect_extra_labor_cost', 'single', 'R25.1', 'zeroed'),
        ('elect_water_heater_cost', 'single', 'R25.3', 'zeroed'),
        ('elect_dryer_cost', 'single', 'R25.4', 'zeroed'),
        ('elect_stove_cost', 'single', 'R25.5', 'zeroed'),
        ('elect_panel_100_cost', 'single', 'R25.6', 'zeroed'),
        ('elect_panel_125_cost', 'single', 'R25.7', 'zeroed'),
        ('elect_panel_150_cost', 'single', 'R25.8', 'zeroed'),
        ('elect_panel_200_cost', 'single', 'R26.1', 'zeroed'),
        ('elect_panel_400_cost', 'single', 'R26.2', 'zeroed'),
        ('elect_panel_other_cost', 'single', 'R26.3', 'zeroed'),
        ('elect_cost', 'single', 'R26.4', 'kept'),
        ('elect_panel_wire_size', 'text', 'R54.1', 'kept'),
        ('elect_panel_100_chosen', 'single', None, 'zeroed'),
        ('elect_panel_125_chosen', 'single', None, 'zeroed'),
        ('elect_panel_150_chosen', 'single', None, 'zeroed'),
        ('elect_panel_200_chosen', 'single', None, 'zeroed'),
        ('elect_panel_400_chosen', 'single', None, 'zeroed'),
        ('elect_panel_other_chosen', 'single', None, 'zeroed'),
        ('elect_panel_wire_material', 'single', None, 'zeroed'),
        ('elect_other_amps', 'single', None, 'kept'),
        ('elect_labor', 'single', None, 'kept'),
        ('elect_water_heater_wired', 'single', None, 'zeroed'),
        ('elect_stove_wired', 'single', None, 'zeroed'),
        ('elect_dryer_wired', 'single', None, 'zeroed'),
    ]),
    ('trade_pluming', [
        ('pluming_abs_1_5_material', 'single', 'R27.1', 'zeroed'),
        ('pluming_abs_2_material', 'single', 'R27.2', 'zeroed'),
        ('pluming_abs_3_material', 'single', 'R27.3', 'zeroed'),
        ('pluming_abs_4_material', 'single', 'R27.4', 'zeroed'),
        ('pluming_abs_1_5_labor', 'single', 'R27.5', 'zeroed'),
        ('pluming_abs_2_labor', 'single', 'R27.6', 'zeroed'),
        ('pluming_abs_3_labor', 'single', 'R28.1', 'zeroed'),
        ('pluming_copper_labor', 'single', 'R28.2', 'zeroed'),
        ('pluming_copper_material', 'single', 'R28.3', 'zeroed'),
        ('pluming_abs_1_5_feet', 'single', 'R28.4', 'zeroed'),
        ('pluming_abs_2_feet', 'single', 'R28.5', 'zeroed'),
        ('pluming_abs_3_feet', 'single', 'R28.6', 'zeroed'),
        ('pluming_abs_4_feet', 'single', 'R28.7', 'zeroed'),
        ('pluming_copper_feet', 'single', 'R28.8', 'zeroed'),
        ('pluming_kitchen_sink_material', 'single', 'R28.9', 'zeroed'),
        ('pluming_kitchen_sinks', 'single', 'R28.10', 'zeroed'),
        ('pluming_shower_material', 'single', 'R29.1', 'zeroed'),
        ('pluming_showers', 'single', 'R29.2', 'zeroed'),
        ('pluming_toilet_material', 'single', 'R29.3', 'zeroed'),
        ('pluming_toilets', 'single', 'R29.4', 'zeroed'),
        ('pluming_bathtub_material', 'single', 'R29.5', 'zeroed'),
        ('pluming_bathtubs', 'single', 'R29.6', 'zeroed'),
        ('pluming_bathroom_sink_material', 'single', 'R29.7', 'zeroed'),
        ('pluming_bathroom_sinks', 'single', 'R29.8', 'zeroed'),
        ('pluming_kitchen_sink_labor', 'single', 'R29.9', 'zeroed'),
        ('pluming_shower_labor', 'single', 'R29.10', 'zeroed'),
        ('pluming_bathroom_sink_labor', 'single', 'R29.11', 'zeroed'),
        ('pluming_bathtub_labor', 'single', 'R29.12', 'zeroed'),
        ('pluming_toilet_labor', 'single', 'R30.1', 'zeroed'),
        ('pluming_labor', 'single', 'R30.2', 'zeroed'),
        ('pluming_cost', 'single', 'R30.3', 'zeroed'),
        ('pluming_abs_4_labor', 'single', None, 'zeroed'),
    ]),
]


def number_text(value):
    text = repr(float(value))
    return text[:-2] if text.endswith('.0') else text


def quoted(text):
    return '"' + text + '"'


def cost_values():
    """(file lines, {field: (kind, value)})."""
    values = {}
    lines = []
    n = 0
    for record in COST_RECORDS:
        fields = []
        for name, kind in record:
            n += 1
            if name is None:
                fields.append('')
                continue
            if name not in values:
                if kind == 'single':
                    values[name] = (kind, n + 0.25)
                elif kind == 'double':
                    values[name] = (kind, n + 0.123456789)
                elif kind == 'text20':
                    values[name] = (kind, 'Shop panel 90A'.ljust(20))
                elif kind == 'text6':
                    values[name] = (kind, 'R-30'.ljust(6))
            # A field the file carries twice holds one value, written in both places.
            kind, value = values[name]
            fields.append(quoted(value) if kind.startswith('text') else number_text(value))
        lines.append(','.join(fields))
    return lines, values


ESTIMATE_TEXTS = {
    'elect_panel_wire_size': '2/0 copper',
    'project_name_project_name': 'Hill house, phase 2',
    'project_name_customer_name': 'R. Ortega',
    'project_name_address': '12 Oak Lane, Unit 3',
    'project_name_city': 'Fresno',
    'project_name_state': 'CA',
    'project_name_zip_code': '93701',
    'project_name_phone': '559-555-0101',
    'project_name_fax': '559-555-0199',
}


def member(name):
    """The C++ member that holds a field: user_row_4_unit is user_rows[3].unit."""
    if name.startswith('user_row_'):
        k, field = name[len('user_row_'):].split('_', 1)
        return 'user_rows[%d].%s' % (int(k) - 1, field)
    return name


def estimate_values():
    """(file lines, [(member, kind, value)] in file order)."""
    values = []
    lines = ['500']
    n = 0
    for label, record in ESTIMATE_RECORDS:
        if label == 'last':
            break
        fields = []
        for name, kind in record:
            n += 1
            if name is None:
                fields.append('')
                continue
            if kind == 'single':
                value = n + 0.5
            elif kind == 'double':
                value = n + 0.123456789
            elif kind == 'integer':
                value = 100 + n
            elif kind == 'text':
                value = ESTIMATE_TEXTS[name]
            elif kind == 'fixed15':
                value = ('Row ' + name[len('user_row_'):].replace('_', ' ')).ljust(15)
            elif kind == 'variant':
                # Every row holds a number, a text or nothing, and both amounts show all three kinds.
                k = int(name.split('_')[2])
                form = (k + (0 if name.endswith('_cost') else 1)) % 3
                kind, value = [('variant_number', n + 0.75), ('variant_text', 'v%d' % n), ('variant_empty', None)][form]
            values.append((member(name), kind, value))
            if kind in ('text', 'fixed15', 'variant_text'):
                fields.append(quoted(value))
            elif kind == 'variant_empty':
                fields.append('')
            elif kind == 'integer':
                fields.append(str(value))
            else:
                fields.append(number_text(value))
        lines.append(','.join(fields))
    for prefix in ('M', 'L'):
        for row in range(1, 102):
            for col in range(1, 5):
                lines.append(quoted('%s%d.%d' % (prefix, row, col)))
    last = dict(ESTIMATE_RECORDS)['last']
    fields = []
    for name, kind in last:
        n += 1
        values.append((name, kind, 100 + n))
        fields.append(str(100 + n))
    lines.append(','.join(fields))
    return lines, values


def cpp_text(text):
    return 'QStringLiteral("%s")' % text


# Flags the file does not carry: opening an estimate sets each from its price being above 0 (a panel chosen, an
# appliance circuit wired), and New Project zeroes them with the prices. (flag, price)
LOADED_FROM_COSTS = [
    ('elect_panel_100_chosen', 'elect_panel_100_cost'),
    ('elect_panel_125_chosen', 'elect_panel_125_cost'),
    ('elect_panel_150_chosen', 'elect_panel_150_cost'),
    ('elect_panel_200_chosen', 'elect_panel_200_cost'),
    ('elect_panel_400_chosen', 'elect_panel_400_cost'),
    ('elect_panel_other_chosen', 'elect_panel_other_cost'),
    ('elect_water_heater_wired', 'elect_water_heater_cost'),
    ('elect_stove_wired', 'elect_stove_cost'),
    ('elect_dryer_wired', 'elect_dryer_cost'),
]


def macro(name, comment, rows):
    out = ['// ' + comment, '#define %s(F)' % name + (' \\' if rows else '')]
    for i, row in enumerate(rows):
        out.append('    F(%s)%s' % (', '.join(row), ' \\' if i + 1 < len(rows) else ''))
    return '\n'.join(out) + '\n'


C_TYPES = {'single': 'float', 'double': 'double', 'integer': 'int16_t'}


def spelled(text):
    """The tables' names as the code spells them."""
    for wrong, right in (('shetrock', 'sheetrock'), ('pluming', 'plumbing'), ('materails', 'materials')):
        text = text.replace(wrong, right)
    return text


def header(cost, estimate):
    parts = ['// Written by make_golden.py from the record tables; do not edit.', '#pragma once', '']
    parts.append(macro('GOLDEN_COST_NUMBERS', 'house.cst: (field, type, value)',
                       [(name, C_TYPES[kind], number_text(value))
                        for name, (kind, value) in cost.items() if not kind.startswith('text')]))
    parts.append(macro('GOLDEN_COST_TEXTS', 'house.cst: (field, text)',
                       [(name, cpp_text(value)) for name, (kind, value) in cost.items() if kind.startswith('text')]))
    parts.append(macro('GOLDEN_ESTIMATE_NUMBERS', 'house.est: (member, type, value)',
                       [(m, C_TYPES[kind], number_text(value) if kind != 'integer' else str(value))
                        for m, kind, value in estimate if kind in C_TYPES]))
    parts.append(macro('GOLDEN_ESTIMATE_TEXTS', 'house.est: (member, text), texts and fixed-length texts',
                       [(m, cpp_text(value)) for m, kind, value in estimate if kind in ('text', 'fixed15')]))
    parts.append(macro('GOLDEN_ESTIMATE_VARIANT_NUMBERS', 'house.est: (member, value), amounts holding a number',
                       [(m, number_text(value)) for m, kind, value in estimate if kind == 'variant_number']))
    parts.append(macro('GOLDEN_ESTIMATE_VARIANT_TEXTS', 'house.est: (member, text), amounts holding a text',
                       [(m, cpp_text(value)) for m, kind, value in estimate if kind == 'variant_text']))
    parts.append(macro('GOLDEN_ESTIMATE_VARIANT_EMPTY', 'house.est: (member), amounts holding nothing',
                       [(m,) for m, kind, value in estimate if kind == 'variant_empty']))
    parts.append(macro('GOLDEN_RECORD_53', 'house.est: (member), the paint and stucco record of stamp 500 only',
                       [(name,) for name, kind in dict(ESTIMATE_RECORDS)['R53']]))

    carried = {m for m, kind, value in estimate}
    trade = [(name, kind, new_project) for group, fields in TRADE_GROUPS for name, kind, _, new_project in fields]
    derived = {flag for flag, price in LOADED_FROM_COSTS}
    parts.append(macro('NOT_CARRIED_TRADE_FIELDS', 'Trade fields the estimate file does not carry: (field, type)',
                       [(name, C_TYPES[kind]) for name, kind, _ in trade if name not in carried | derived]))
    parts.append(macro('LOADED_FROM_COSTS', 'Flags the estimate file does not carry, set from their prices on opening: '
                       '(flag, price)', LOADED_FROM_COSTS))
    flags = [(name, 'int16_t') for label, record in ESTIMATE_RECORDS for name, kind in record if kind == 'integer']
    stems = GENERAL_ITEM_STEMS
    # The file carries the items in record order, but for the molding, whose place holds three empty fields.
    in_file = [name[len('form1_'):-len('_cost')] for label, record in ESTIMATE_RECORDS for name, kind in record
               if name and name.startswith('form1_') and name.endswith('_cost')]
    assert len(flags) == 21 and len(stems) == 50 and in_file == stems[:45] + stems[46:] + ['molding']
    general = [('form1_%s_%s' % (stem, part), 'float') for stem in stems for part in ('cost', 'labor', 'qty')]
    parts.append(macro('GENERAL_ITEMS', 'The 50 general items in record order: (stem)', [(stem,) for stem in stems]))
    parts.append(macro('NEW_PROJECT_KEPT_NUMBERS', 'New Project keeps: (field, type)',
                       [(name, C_TYPES[kind]) for name, kind, np in trade if np == 'kept' and kind in C_TYPES]))
    parts.append(macro('NEW_PROJECT_KEPT_TEXTS', 'New Project keeps: (field)',
                       [(name,) for name, kind, np in trade if np == 'kept' and kind == 'text']))
    parts.append(macro('NEW_PROJECT_ZEROED', 'New Project sets to 0: (field, type)',
                       [(name, C_TYPES[kind]) for name, kind, np in trade if np == 'zeroed'] + flags + general))
    return spelled('\n'.join(parts))


def write(name, text, crlf):
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(text.encode('utf-8') if not crlf else ''.join(line + '\r\n' for line in text).encode('utf-8'))


def main():
    assert [len(r) for r in COST_RECORDS] == [6, 6, 6, 11, 8, 6, 6, 8, 8, 8, 9, 10, 7, 7, 9, 2, 7]
    cost_lines, cost = cost_values()
    estimate_lines, estimate = estimate_values()
    assert len(estimate_lines) == 868
    # The record table and the file layout agree on where the file carries each trade field.
    places = {}
    for label, record in ESTIMATE_RECORDS:
        for i, (name, kind) in enumerate(record, 1):
            if name:
                places[name] = ('%s.%d' % (label, i), kind)
    for group, fields in TRADE_GROUPS:
        for name, kind, place, new_project in fields:
            assert new_project in ('kept', 'zeroed'), name
            assert (places[name] if place else None) == ((place, kind) if place else None), name
    write('house.cst', cost_lines, True)
    write('house.est', estimate_lines, True)
    write('golden_fields.h', header(cost, estimate), False)


if __name__ == '__main__':
    main()
