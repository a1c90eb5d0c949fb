# Left-clicks screen points once each, in order, through the system input queue, and puts the
# cursor back. The storage tool starts this script with administrator rights when it must.
# Points: "x,y;x,y" in virtual-desktop pixels.
param(
    [Parameter(Mandatory = $true)][AllowEmptyString()][string]$Points
)
$ErrorActionPreference = 'Stop'

Add-Type -TypeDefinition @'
using System.Runtime.InteropServices;

public static class VostraniClick {
    [StructLayout(LayoutKind.Sequential)]
    public struct POINT { public int X; public int Y; }

    [DllImport("user32.dll")]
    public static extern bool SetCursorPos(int x, int y);
    [DllImport("user32.dll")]
    public static extern bool GetCursorPos(out POINT point);
    [DllImport("user32.dll")]
    static extern void mouse_event(uint flags, int dx, int dy, uint data, System.UIntPtr extra);

    // One left-button event where the cursor is.
    public static void Button(bool up) {
        mouse_event(up ? 0x0004u : 0x0002u, 0, 0, 0, System.UIntPtr.Zero);  // LEFTUP, LEFTDOWN
    }
}
'@

$targets = @()
foreach ($text in ($Points -split ';')) {
    if ($text -eq '') { continue }
    $pair = $text -split ','
    if ($pair.Count -ne 2) {
        [Console]::Error.WriteLine("not a point: $text")
        exit 1
    }
    $targets += , @([int]$pair[0], [int]$pair[1])
}

$saved = New-Object VostraniClick+POINT
[void][VostraniClick]::GetCursorPos([ref]$saved)
try {
    foreach ($target in $targets) {
        [void][VostraniClick]::SetCursorPos($target[0], $target[1])
        Start-Sleep -Milliseconds 120
        [VostraniClick]::Button($false)
        try {
            Start-Sleep -Milliseconds (Get-Random -Minimum 28 -Maximum 56)
        } finally {
            [VostraniClick]::Button($true)
        }
        Start-Sleep -Milliseconds 200
    }
} finally {
    [void][VostraniClick]::SetCursorPos($saved.X, $saved.Y)
}
exit 0
