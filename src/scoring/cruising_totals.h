#pragma once
// Series totals and final places of a cruising group (CalcCruisingTotals in
// run_stages.h): points and times summed, yachts without a place marked,
// places numbered in order of points and ties broken.
