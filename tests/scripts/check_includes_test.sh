#!/usr/bin/env bash
# Runs the include check on trees of one file each, and expects it to pass or to fail with the right reason.
set -euo pipefail
check=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# A file, one include line in it, and "ok" or the words that the check must answer with.
cases=(
    'src/engine/physics2d/body.cpp|#include "engine/physics2d/detail/native.hpp"|ok'
    'src/engine/physics2d/detail/native.hpp|#include <box2d/box2d.h>|ok'
    'src/engine/render/mesh3d/mesh_renderer.cpp|#include "engine/render/detail/gl/device.hpp"|ok'
    'tests/engine/physics2d/solver_test.cpp|#include "engine/physics2d/detail/solver.hpp"|ok'
    'tests/engine/mesh3d/batch_test.cpp|#include "engine/render/mesh3d/detail/solid_batch.hpp"|ok'
    'src/monetization/app/services.cpp|#include "monetization/runtime/ads/ads_manager.hpp"|ok'
    'src/shell/ui/test_ads.cpp|#include "monetization/runtime.hpp"|ok'
    'src/games/toys/probe/probe.cpp|#include "engine/physics2d/detail/native.hpp"|is private to engine/physics2d'
    'src/engine/input/collider_touch.cpp|#include "engine/physics2d/detail/space.hpp"|is private to engine/physics2d'
    'tests/games/toys/probe_test.cpp|#include "engine/physics3d/detail/actor.hpp"|is private to engine/physics3d'
    'tests/engine/ui/probe_test.cpp|#include "engine/render/detail/frame.hpp"|is private to engine/render'
    'tools/drive/probe.cpp|#include "engine/render/detail/gl/device.hpp"|is private to engine/render'
    'src/engine/physics2d/body.hpp|#include <box2d/box2d.h>|must stay out of the public headers'
    'src/games/toys/probe/probe.cpp|#include <box2d/box2d.h>|must stay inside engine/physics2d/'
    'src/engine/host/surface.cpp|#include <GLES3/gl3.h>|must stay inside engine/render/'
    'src/kit/probe.cpp|#include <sqlite3.h>|must stay inside engine/settings/'
    'src/shell/ui/test_ads.cpp|#include "monetization/runtime/ads/ads_manager.hpp"|is behind the monetization facade'
    'src/games/board/probe/probe.cpp|#include "monetization/runtime/core/thread_dispatcher.hpp"|is behind the monetization facade'
    'src/engine/core/probe.cpp|#include "kit/palette.hpp"|is on a higher floor'
    'src/games/board/probe/probe.cpp|#include "games/board/other/other.hpp"|is in another game'
    'src/kit/probe.cpp|#include "../engine/core/object.hpp"|is not rooted at src/'
    'src/games/toys/blackboard/scene.cpp|#include <glm/vec2.hpp>|ok'
    'src/games/toys/blackboard/scene.cpp|#include <engine/physics2d/detail/native.hpp>|is one of ours'
    'src/shell/audio/effect_table.cpp|#include <monetization/runtime/ads/ads_manager.hpp>|is one of ours'
    'src/engine/physics2d/body.cpp|#include <engine/physics2d/detail/native.hpp>|is one of ours'
    'tests/games/toys/probe_test.cpp|#include <engine/physics3d/detail/actor.hpp>|is one of ours'
    'src/games/toys/probe/probe.cpp|  #include "engine/physics2d/detail/native.hpp"|is private to engine/physics2d'
    'src/shell/ui/test_ads.cpp|# include "monetization/runtime/ads/ads_manager.hpp"|is behind the monetization facade'
    'src/games/toys/probe/probe.cpp|   #  include<box2d/box2d.h>|must stay inside engine/physics2d/'
)

failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r file line expected <<<"$entry"
    tree=$root/tree
    rm -rf "$tree"
    mkdir -p "$tree/scripts" "$tree/src" "$tree/tests" "$tree/tools" "$tree/$(dirname "$file")"
    cp "$check" "$tree/scripts/check-includes"
    printf '#pragma once\n\n%s\n' "$line" >"$tree/$file"

    if output=$("$tree/scripts/check-includes" 2>&1); then
        [[ $expected == ok ]] || { echo "passed, but should fail ($expected): $file: $line"; failures=$((failures + 1)); }
    elif [[ $expected == ok ]]; then
        echo "failed, but should pass: $file: $line"$'\n'"$output"
        failures=$((failures + 1))
    elif [[ $output != "$file:3: "*"$expected"* ]]; then
        echo "failed for another reason than '$expected': $output"
        failures=$((failures + 1))
    fi
done
echo "${#cases[@]} cases, $failures wrong"
((failures == 0))
