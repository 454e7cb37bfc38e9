	.file	"DeviceClass.cpp"
	.text
	.section	.text._ZNKSt5ctypeIcE8do_widenEc,"axG",@progbits,_ZNKSt5ctypeIcE8do_widenEc,comdat
	.align 2
	.p2align 4
	.weak	_ZNKSt5ctypeIcE8do_widenEc
	.type	_ZNKSt5ctypeIcE8do_widenEc, @function
_ZNKSt5ctypeIcE8do_widenEc:
.LFB1528:
	.cfi_startproc
	movl	%esi, %eax
	ret
	.cfi_endproc
.LFE1528:
	.size	_ZNKSt5ctypeIcE8do_widenEc, .-_ZNKSt5ctypeIcE8do_widenEc
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"DETECTED IPHONE RETINA"
.LC1:
	.string	"DETECTED IPAD"
.LC2:
	.string	"DETECTED IPAD RETINA"
	.text
	.p2align 4
	.globl	_Z17chooseDeviceClassiRSo
	.type	_Z17chooseDeviceClassiRSo, @function
_Z17chooseDeviceClassiRSo:
.LFB1712:
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	leal	-321(%rdi), %eax
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	movq	%rsi, %rbx
	subq	$8, %rsp
	.cfi_def_cfa_offset 32
	cmpl	$446, %eax
	jbe	.L26
	cmpl	$768, %edi
	je	.L27
	jle	.L17
	movl	$20, %edx
	leaq	.LC2(%rip), %rsi
	movq	%rbx, %rdi
	call	_ZSt16__ostream_insertIcSt11char_traitsIcEERSt13basic_ostreamIT_T0_ES6_PKS3_l@PLT
	movq	(%rbx), %rax
	movq	-24(%rax), %rax
	movq	240(%rbx,%rax), %rbp
	testq	%rbp, %rbp
	je	.L10
	cmpb	$0, 56(%rbp)
	je	.L13
	movsbl	67(%rbp), %esi
.L14:
	movq	%rbx, %rdi
	call	_ZNSo3putEc@PLT
	movq	%rax, %rdi
	call	_ZNSo5flushEv@PLT
	movl	$1, %edx
	xorl	%ecx, %ecx
	movl	$2, %eax
	jmp	.L8
	.p2align 4,,10
	.p2align 3
.L27:
	movl	$13, %edx
	leaq	.LC1(%rip), %rsi
	movq	%rbx, %rdi
	call	_ZSt16__ostream_insertIcSt11char_traitsIcEERSt13basic_ostreamIT_T0_ES6_PKS3_l@PLT
	movq	(%rbx), %rax
	movq	-24(%rax), %rax
	movq	240(%rbx,%rax), %rbp
	testq	%rbp, %rbp
	je	.L10
	cmpb	$0, 56(%rbp)
	je	.L11
	movsbl	67(%rbp), %esi
.L12:
	movq	%rbx, %rdi
	call	_ZNSo3putEc@PLT
	movq	%rax, %rdi
	call	_ZNSo5flushEv@PLT
	xorl	%edx, %edx
	movl	$1, %ecx
	movl	$1, %eax
	jmp	.L8
	.p2align 4,,10
	.p2align 3
.L26:
	movl	$22, %edx
	leaq	.LC0(%rip), %rsi
	movq	%rbx, %rdi
	call	_ZSt16__ostream_insertIcSt11char_traitsIcEERSt13basic_ostreamIT_T0_ES6_PKS3_l@PLT
	movq	(%rbx), %rax
	movq	-24(%rax), %rax
	movq	240(%rbx,%rax), %rbp
	testq	%rbp, %rbp
	je	.L10
	cmpb	$0, 56(%rbp)
	je	.L6
	movsbl	67(%rbp), %esi
.L7:
	movq	%rbx, %rdi
	call	_ZNSo3putEc@PLT
	movq	%rax, %rdi
	call	_ZNSo5flushEv@PLT
	xorl	%edx, %edx
	xorl	%ecx, %ecx
	movl	$1, %eax
.L8:
	salq	$32, %rcx
	andl	$3, %eax
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	salq	$40, %rdx
	orq	%rcx, %rax
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	orq	%rdx, %rax
	ret
	.p2align 4,,10
	.p2align 3
.L13:
	.cfi_restore_state
	movq	%rbp, %rdi
	call	_ZNKSt5ctypeIcE13_M_widen_initEv@PLT
	movq	0(%rbp), %rax
	movl	$10, %esi
	leaq	_ZNKSt5ctypeIcE8do_widenEc(%rip), %rdx
	movq	48(%rax), %rax
	cmpq	%rdx, %rax
	je	.L14
	movq	%rbp, %rdi
	call	*%rax
	movsbl	%al, %esi
	jmp	.L14
	.p2align 4,,10
	.p2align 3
.L6:
	movq	%rbp, %rdi
	call	_ZNKSt5ctypeIcE13_M_widen_initEv@PLT
	movq	0(%rbp), %rax
	movl	$10, %esi
	leaq	_ZNKSt5ctypeIcE8do_widenEc(%rip), %rdx
	movq	48(%rax), %rax
	cmpq	%rdx, %rax
	je	.L7
	movq	%rbp, %rdi
	call	*%rax
	movsbl	%al, %esi
	jmp	.L7
	.p2align 4,,10
	.p2align 3
.L11:
	movq	%rbp, %rdi
	call	_ZNKSt5ctypeIcE13_M_widen_initEv@PLT
	movq	0(%rbp), %rax
	movl	$10, %esi
	leaq	_ZNKSt5ctypeIcE8do_widenEc(%rip), %rdx
	movq	48(%rax), %rax
	cmpq	%rdx, %rax
	je	.L12
	movq	%rbp, %rdi
	call	*%rax
	movsbl	%al, %esi
	jmp	.L12
	.p2align 4,,10
	.p2align 3
.L17:
	xorl	%edx, %edx
	xorl	%ecx, %ecx
	xorl	%eax, %eax
	jmp	.L8
.L10:
	call	_ZSt16__throw_bad_castv@PLT
	.cfi_endproc
.LFE1712:
	.size	_Z17chooseDeviceClassiRSo, .-_Z17chooseDeviceClassiRSo
	.p2align 4
	.globl	_Z12deviceAssetsi
	.type	_Z12deviceAssetsi, @function
_Z12deviceAssetsi:
.LFB1716:
	.cfi_startproc
	movl	$2, %eax
	leaq	_ZN12_GLOBAL__N_1L7kAssetsE(%rip), %rdx
	cmpl	%eax, %edi
	cmovg	%eax, %edi
	xorl	%eax, %eax
	testl	%edi, %edi
	cmovs	%eax, %edi
	movslq	%edi, %rdi
	leaq	0(,%rdi,8), %rax
	subq	%rdi, %rax
	salq	$4, %rax
	addq	%rdx, %rax
	ret
	.cfi_endproc
.LFE1716:
	.size	_Z12deviceAssetsi, .-_Z12deviceAssetsi
	.section	.rodata.str1.1
.LC3:
	.string	"img/goal.png"
.LC4:
	.string	"img/button.png"
.LC5:
	.string	"img/overlay@2x.png"
.LC6:
	.string	"img/burst@2x.png"
.LC7:
	.string	"img/tutBurst@2x.png"
.LC8:
	.string	"img/menu.png"
.LC9:
	.string	".png"
.LC10:
	.string	"lineTexture.png"
.LC11:
	.string	"img/goal@2x.png"
.LC12:
	.string	"img/button@2x.png"
.LC13:
	.string	"img/menu@2x.png"
.LC14:
	.string	"@2x.png"
.LC15:
	.string	"lineTexture@2x.png"
.LC16:
	.string	"img/goal@4x.png"
.LC17:
	.string	"img/button@4x.png"
.LC18:
	.string	"img/overlay@4x.png"
.LC19:
	.string	"img/burst@4x.png"
.LC20:
	.string	"img/tutBurst@4x.png"
.LC21:
	.string	"img/menu@4x.png"
.LC22:
	.string	"@4x.png"
.LC23:
	.string	"lineTexture@4x.png"
	.section	.data.rel.ro.local,"aw"
	.align 32
	.type	_ZN12_GLOBAL__N_1L7kAssetsE, @object
	.size	_ZN12_GLOBAL__N_1L7kAssetsE, 336
_ZN12_GLOBAL__N_1L7kAssetsE:
	.quad	.LC3
	.quad	.LC4
	.quad	.LC5
	.quad	.LC6
	.quad	.LC7
	.quad	.LC8
	.long	40
	.long	22
	.long	22
	.long	16
	.quad	.LC9
	.long	1095761920
	.long	1
	.long	2000
	.long	0
	.long	64
	.zero	4
	.quad	.LC10
	.long	64
	.long	100
	.quad	.LC11
	.quad	.LC12
	.quad	.LC5
	.quad	.LC6
	.quad	.LC7
	.quad	.LC13
	.long	80
	.long	36
	.long	44
	.long	32
	.quad	.LC14
	.long	1101004800
	.long	1
	.long	3000
	.long	0
	.long	128
	.zero	4
	.quad	.LC15
	.long	512
	.long	200
	.quad	.LC16
	.quad	.LC17
	.quad	.LC18
	.quad	.LC19
	.quad	.LC20
	.quad	.LC21
	.long	150
	.long	72
	.long	78
	.long	60
	.quad	.LC22
	.long	1108869120
	.long	1
	.long	6000
	.long	0
	.long	256
	.zero	4
	.quad	.LC23
	.long	256
	.long	400
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
