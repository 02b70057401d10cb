#!/usr/bin/env python3
"""Reads the JSON results of the benchmark programs and prints each goal's ratio as one table.

Every figure is a median over the interleaved repetitions of one run: a call and its anchor
were measured in the same process, side by side.
"""
import json
import sys


def load_medians(paths):
    """run name -> the median aggregate of that run."""
    medians = {}
    for path in paths:
        with open(path) as results:
            for run in json.load(results)["benchmarks"]:
                if run.get("run_type") == "aggregate" and run.get("aggregate_name") == "median":
                    medians[run["run_name"]] = run
    return medians


SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def seconds(run, key):
    return run[key] * SECONDS[run["time_unit"]]


def main(paths):
    medians = load_medians(paths)
    rows = []

    def find(name):
        run = medians.get(name)
        if run is None:
            rows.append((name, "not measured", "", "", "missing"))
        return run

    def add(what, figure, anchor, goal, met):
        rows.append((what, figure, anchor, goal, "yes" if met else "NO"))

    for count, label in ((1000, "1k"), (100000, "100k"), (1000000, "1M")):
        ours = find(f"BM_MySqlDBQueryData/{count}/real_time")
        utf8 = find(f"BM_ConnectorLoopUtf8/{count}/real_time")
        utf16 = find(f"BM_ConnectorLoopUtf16/{count}/real_time")
        if not (ours and utf8 and utf16):
            continue
        checked = count != 1000
        wall16 = seconds(ours, "real_time") / seconds(utf16, "real_time")
        wall8 = seconds(ours, "real_time") / seconds(utf8, "real_time")
        cpu16 = seconds(ours, "cpu_time") / seconds(utf16, "cpu_time")
        rows_per_s = count / seconds(ours, "real_time")
        add(f"MySqlDBQueryData {label} rows, wall / UTF-16 loop", f"{wall16:.2f}x ({rows_per_s / 1e3:.0f}k rows/s)",
            f"{count / seconds(utf16, 'real_time') / 1e3:.0f}k rows/s", "<= 1.10x" if checked else "(shown)", wall16 <= 1.10 or not checked)
        add(f"MySqlDBQueryData {label} rows, wall / UTF-8 loop", f"{wall8:.2f}x",
            f"{count / seconds(utf8, 'real_time') / 1e3:.0f}k rows/s", "<= 1.25x" if checked else "(shown)", wall8 <= 1.25 or not checked)
        add(f"MySqlDBQueryData {label} rows, client CPU per row", f"{seconds(ours, 'cpu_time') / count * 1e6:.2f} us = {cpu16:.2f}x UTF-16 loop",
            f"{seconds(utf8, 'cpu_time') / count * 1e6:.2f} us UTF-8, {seconds(utf16, 'cpu_time') / count * 1e6:.2f} us UTF-16",
            "<= 1.15x" if checked else "(shown)", cpu16 <= 1.15 or not checked)

    ours = find("BM_PeakMemory_MySqlDBQueryData/1000000/iterations:1/real_time")
    utf8 = find("BM_PeakMemory_ConnectorLoopUtf8/1000000/iterations:1/real_time")
    utf16 = find("BM_PeakMemory_ConnectorLoopUtf16/1000000/iterations:1/real_time")
    if ours and utf8 and utf16:
        add("peak memory of a 1M-row query", f"{ours['peak_MiB']:.0f} MiB = {ours['peak_MiB'] / utf16['peak_MiB']:.2f}x UTF-16 loop",
            f"{utf8['peak_MiB']:.0f} MiB UTF-8, {utf16['peak_MiB']:.0f} MiB UTF-16", "(shown)", True)

    for fields in (6, 20):
        graph = find(f"BM_UnpackFromGraph_{fields}Fields")
        hand = find(f"BM_HandParser_{fields}Fields")
        if graph and hand:
            ratio = seconds(graph, "real_time") / seconds(hand, "real_time")
            add(f"UnpackMySQLDataToBPStruct from a graph, {fields} fields", f"{ratio:.2f}x ({graph['real_time']:.0f} {graph['time_unit']})",
                f"{hand['real_time']:.0f} {hand['time_unit']} hand parser", "<= 1.5x", ratio <= 1.5)

    empty = find("BM_UnpackFromGraph_EmptyRowText")
    if empty:
        add("  of which the graph call with an empty row text", f"{empty['real_time']:.0f} {empty['time_unit']}", "", "(shown)", True)

    for direction, engine in (("Utf8ToTchar", "FUTF8ToTCHAR"), ("TcharToUtf8", "FTCHARToUTF8")):
        for text, goal in (("Ascii", 3.0), ("Mixed", 1.0)):
            ours = find(f"{direction}/{engine}_{text}")
            loop = find(f"{direction}/ScalarLoop_{text}")
            if ours and loop:
                rate = ours["bytes_per_second"] / 1e9
                add(f"{engine}, 1 MiB {text.lower()} text", f"{rate:.2f} GB/s",
                    f"{loop['bytes_per_second'] / 1e9:.2f} GB/s scalar loop", f">= {goal:g} GB/s", rate >= goal)

    direct = find("BM_ReflectedCall_Direct")
    event = find("BM_ReflectedCall_ProcessEvent")
    graph = find("BM_ReflectedCall_FromGraph")
    if direct and event and graph:
        over_event = (seconds(event, "real_time") - seconds(direct, "real_time")) * 1e9
        per_call = seconds(graph, "real_time") / graph["calls_per_run"]
        over_graph = (per_call - seconds(direct, "real_time")) * 1e9
        add("reflected call through ProcessEvent, over a direct call", f"{over_event:.0f} ns", f"{seconds(direct, 'real_time') * 1e9:.1f} ns direct", "<= 50 ns", over_event <= 50)
        add("reflected call from a graph, over a direct call", f"{over_graph:.0f} ns", f"{seconds(direct, 'real_time') * 1e9:.1f} ns direct", "<= 50 ns", over_graph <= 50)

    header = ("what", "measured", "anchor", "goal", "met")
    widths = [max(len(str(row[column])) for row in rows + [header]) for column in range(len(header))]
    line = lambda row: "| " + " | ".join(str(cell).ljust(width) for cell, width in zip(row, widths)) + " |"
    print(line(header))
    print("|" + "|".join("-" * (width + 2) for width in widths) + "|")
    for row in rows:
        print(line(row))


if __name__ == "__main__":
    main(sys.argv[1:])
